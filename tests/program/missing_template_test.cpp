// A copy of the program whose main dialog template is gone: it cannot create its window.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "res/resource.h"
#include "tests/harness/program.h"
#include "tests/harness/windows_helpers.h"

namespace {

// A resource type or name: a number, or a text.
struct ResourceId {
    // An id made with MAKEINTRESOURCE carries a number in the pointer itself, which must not be
    // read as a string; IS_INTRESOURCE tells the two apart. A real string is copied, so the id no
    // longer depends on the pointer it came from.
    explicit ResourceId(LPCSTR id)
        : number(IS_INTRESOURCE(id) ? LOWORD(reinterpret_cast<ULONG_PTR>(id)) : 0) {
        if (!number) text = id;
    }
    // For a text id the pointer leads into this object, so it is good only while the ResourceId
    // lives unchanged.
    LPCSTR get() const { return number ? MAKEINTRESOURCEA(number) : text.c_str(); }
    // Matches numbers only: a text id given here is false before any comparison.
    bool is(LPCSTR id) const {
        return IS_INTRESOURCE(id) && number == LOWORD(reinterpret_cast<ULONG_PTR>(id));
    }

    // 0 marks an id held in text.
    WORD number;
    std::string text;
};

struct Resource {
    ResourceId type, name;
    WORD language;
    std::string bytes;
};

// What the three nested enumerations share, passed through their LONG_PTR parameter. type and name
// point to locals of addType and addName, so they hold only while the enumeration started there is
// running.
struct Listing {
    HMODULE image;
    std::vector<Resource> resources;
    ResourceId* type;
    ResourceId* name;
};

BOOL CALLBACK addLanguage(HMODULE image, LPCSTR, LPCSTR, WORD language, LONG_PTR parameter) {
    auto* listing = reinterpret_cast<Listing*>(parameter);
    // Each language of a resource becomes an entry of its own. The locked bytes belong to the
    // loaded image, so they are copied before it is freed, with an explicit size because resource
    // data may contain zero bytes.
    HRSRC found = FindResourceExA(image, listing->type->get(), listing->name->get(), language);
    auto* bytes = static_cast<const char*>(LockResource(LoadResource(image, found)));
    listing->resources.push_back({*listing->type, *listing->name, language,
                                  std::string(bytes, SizeofResource(image, found))});
    // TRUE keeps the enumeration going; FALSE would end it at the first language.
    return TRUE;
}

BOOL CALLBACK addName(HMODULE image, LPCSTR, LPSTR name, LONG_PTR parameter) {
    auto* listing = reinterpret_cast<Listing*>(parameter);
    ResourceId id(name);
    // Must be set before the languages are enumerated, since addLanguage reads the name from here.
    listing->name = &id;
    EnumResourceLanguagesA(image, listing->type->get(), id.get(), addLanguage, parameter);
    return TRUE;
}

BOOL CALLBACK addType(HMODULE image, LPSTR type, LONG_PTR parameter) {
    auto* listing = reinterpret_cast<Listing*>(parameter);
    ResourceId id(type);
    listing->type = &id;
    EnumResourceNamesA(image, id.get(), addName, parameter);
    return TRUE;
}

std::vector<Resource> resourcesOf(const std::string& path) {
    // Loaded as data, the program is only mapped for reading its resources: none of its code runs.
    Listing listing = {
        LoadLibraryExA(path.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE), {}, nullptr, nullptr};
    // An image that cannot be loaded gives an empty list, which copyWithout takes as failure.
    if (!listing.image) return {};
    EnumResourceTypesA(listing.image, addType, reinterpret_cast<LONG_PTR>(&listing));
    FreeLibrary(listing.image);
    return listing.resources;
}

// Wine's UpdateResource takes the removal of one resource (null data) and does nothing:
// the copy's resources are written anew instead, all but that one.
bool copyWithout(const std::string& from, const std::string& to, LPCSTR type, LPCSTR name) {
    std::vector<Resource> resources = resourcesOf(from);
    if (resources.empty() || !CopyFileA(from.c_str(), to.c_str(), FALSE)) return false;
    // TRUE drops the resources already in the file, so whatever the loop below does not add is
    // gone from the copy.
    HANDLE update = BeginUpdateResourceA(to.c_str(), TRUE);
    if (!update) return false;
    for (Resource& resource : resources)
        if (!(resource.type.is(type) && resource.name.is(name)) &&
            !UpdateResourceA(update, resource.type.get(), resource.name.get(), resource.language,
                             &resource.bytes[0], static_cast<DWORD>(resource.bytes.size())))
            return false;
    // FALSE commits: the updates queued above reach the file only here.
    return EndUpdateResourceA(update, FALSE);
}

class MissingMainTemplate : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(copyWithout(programPath(), copy, RT_DIALOG, MAKEINTRESOURCEA(IDD_MAIN)));
        std::vector<Resource> original = resourcesOf(programPath());
        std::vector<Resource> copied = resourcesOf(copy);
        // Counted per language: if the program had 9 resources, the copy must have 8. A main
        // template present in two languages would lose two entries and fail here.
        EXPECT_EQ(copied.size() + 1, original.size()) << "only the main template is gone";
        HMODULE image = LoadLibraryExA(copy.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(FindResourceA(image, MAKEINTRESOURCEA(IDD_MAIN), RT_DIALOG), nullptr);
        // The other dialog has the same resource type, so finding it shows that the template was
        // removed by name and not with its whole type.
        EXPECT_NE(FindResourceA(image, MAKEINTRESOURCEA(IDD_ABOUT), RT_DIALOG), nullptr);
        FreeLibrary(image);
    }

    // Declared before copy, whose initialiser calls it: members are initialised in this order.
    ScratchFolder directory{"no-template"};
    std::string copy = directory.file("Monthwright.exe");
};

// Watched from its start to its end: not one window of it is ever visible.
TEST_F(MissingMainTemplate, EndsWithExitCodeZeroShowingNothing) {
    Launch launch;
    launch.executable = copy;
    Program program(launch);
    ASSERT_TRUE(program.started());
    bool shown = false;
    // Each poll looks at the windows before asking whether the program has ended, and shown stays
    // true once any window was visible.
    ASSERT_TRUE(waitFor([&] {
        for (HWND window : program.topLevelWindows())
            shown = shown || IsWindowVisible(window);
        return !program.running();
    }));
    EXPECT_FALSE(shown);
    EXPECT_EQ(program.exitCode(), 0u);
}

} // namespace
