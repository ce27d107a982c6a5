#!/usr/bin/python3
"""check_resources.py <Monthwright.exe> <source dir>

Reads the resources back out of the built program and compares them with the tables below:
which resources exist, both dialog templates item by item, the icon, the strings, the
accelerators and the version block. Also checks that res/monthwright.ico is what
tools/make_icon.py writes, and that ids which must be unique are. Prints one line per
mismatch and exits 1 if there was any."""

import os
import re
import struct
import subprocess
import sys
import tempfile

import pefile

LANGUAGE = 0x0809  # English (United Kingdom)

RT_ICON, RT_DIALOG, RT_STRING, RT_ACCELERATOR, RT_GROUP_ICON, RT_VERSION = 3, 5, 6, 9, 14, 16
TYPE_NAMES = {RT_ICON: "icon", RT_DIALOG: "dialog", RT_STRING: "string block",
              RT_ACCELERATOR: "accelerator table", RT_GROUP_ICON: "icon group",
              RT_VERSION: "version"}

BUTTON, EDIT, STATIC, COMBOBOX = 0x0080, 0x0081, 0x0082, 0x0085
CLASS_NAMES = {BUTTON: "BUTTON", EDIT: "EDIT", STATIC: "STATIC", COMBOBOX: "COMBOBOX"}
NO_ID = 0xFFFF  # -1, controls that no code addresses
IDOK = 1

# Control styles, as the templates combine them.
LABEL = 0x50020000  # WS_CHILD | WS_VISIBLE | WS_GROUP | SS_LEFT
FIELD = 0x50810080  # WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_LEFT | ES_AUTOHSCROLL
PUSH_BUTTON = 0x50010000  # WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON
DEFAULT_BUTTON = 0x50010001  # WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON
DROP_DOWN = 0x50210002  # WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_TABSTOP | CBS_DROPDOWN
ICON = 0x50000003  # WS_CHILD | WS_VISIBLE | SS_ICON


class Matching:
    """A text that the program chooses, within a pattern."""

    def __init__(self, pattern, what):
        self.pattern, self.what = pattern, what

    def accepts(self, text):
        return isinstance(text, str) and re.search(self.pattern, text) is not None

    def __repr__(self):
        return f"{self.what} (matching {self.pattern!r})"


# Dialog templates: style, size, caption, then the controls in template order as
# (class, id, text, style, x, y, width, height). A text that is an int is an ordinal.
MAIN_STYLE = 0x00CA0040   # WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | DS_SETFONT
ABOUT_STYLE = 0x80C800C0  # WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT
CREDIT_LINE = Matching(r"^Monthwright\b.*\b1\.0\b.*\S", "name, version and author")
NOTICE_LINE = Matching(r"\b\d{4}\b", "notice with a year")
DIALOGS = {
    129: (MAIN_STYLE, (240, 65), "Monthwright", [
        (STATIC, NO_ID, "&Year", LABEL, 7, 7, 22, 10),
        (EDIT, 1001, "", FIELD, 64, 7, 72, 12),
        (BUTTON, 1005, "&Get first day", PUSH_BUTTON, 183, 7, 50, 14),
        (STATIC, NO_ID, "&Start day", LABEL, 7, 25, 29, 10),
        (COMBOBOX, 1002, "", DROP_DOWN, 64, 25, 72, 48),
        (BUTTON, 1000, "&Generate", DEFAULT_BUTTON, 183, 25, 50, 14),
        (STATIC, 1004, "&Output directory", LABEL, 7, 45, 52, 10),
        (EDIT, 1003, "", FIELD, 64, 45, 160, 13),
    ]),
    100: (ABOUT_STYLE, (240, 47), "About Monthwright", [
        (STATIC, NO_ID, 128, ICON, 7, 7, 20, 20),
        (STATIC, NO_ID, CREDIT_LINE, LABEL, 32, 7, 164, 8),
        (STATIC, NO_ID, NOTICE_LINE, LABEL, 32, 18, 80, 8),
        (BUTTON, IDOK, "OK", DEFAULT_BUTTON, 201, 7, 32, 14),
    ]),
}
DIALOG_FONT = (8, "MS Sans Serif")
DS_SETFONT = 0x40

# Icon group 128: (width, height, colours, planes, bits per pixel, bytes, image id).
ICON_GROUP = 128
ICON_IMAGES = [
    (32, 32, 16, 1, 4, 744, 1),
    (16, 16, 16, 1, 4, 296, 2),
]

STRING_NUMBERS = sorted(
    [128, 57345, *range(57600, 57608), 57609, *range(57632, 57638), *range(57640, 57645),
     *range(57648, 57655), 57664, 57665, 57680, 57681, 59393, 59394, *range(61184, 61191),
     61202, 61203, 61215, 61402])
EXACT_STRINGS = {
    57345: "Ready",
    57600: "Create a new document\nNew",
    57654: "&About Monthwright...",
    61184: "Change the window size",
}
IDS_ABOUT_MENU = 57654
COMMAND_PROMPTS = (57600, 59394)  # "description\nshort name", but IDS_ABOUT_MENU
WINDOW_PROMPTS = (61184, 61402)   # description only
SAME_TEXT = (57651, 57652)        # the two ways of tiling windows
# What each command prompt's short name names, so that a prompt under a neighbour's
# number shows.
SHORT_NAMES = {
    57600: "new", 57601: "open", 57602: "close", 57603: "save", 57604: "save as",
    57605: "page setup", 57606: "print setup", 57607: "print", 57609: "print preview",
    57632: "erase", 57633: "erase all", 57634: "copy", 57635: "cut", 57636: "find",
    57637: "paste", 57640: "repeat", 57641: "replace", 57642: "select all", 57643: "undo",
    57644: "redo", 57648: "new window", 57649: "arrange icons", 57650: "cascade",
    57651: "tile", 57652: "tile", 57653: "split", 57664: "about", 57665: "exit",
    57680: "next pane", 57681: "previous pane", 59393: "toolbar", 59394: "status bar",
}

FVIRTKEY, FSHIFT, FCONTROL, FALT, LAST = 0x01, 0x04, 0x08, 0x10, 0x80
VK_BACK, VK_DELETE, VK_INSERT, VK_F6 = 0x08, 0x2E, 0x2D, 0x75
ACCELERATOR_TABLE = 128
ACCELERATORS = [  # key, modifiers, command
    (ord("N"), FCONTROL, 57600),
    (ord("O"), FCONTROL, 57601),
    (ord("S"), FCONTROL, 57603),
    (ord("P"), FCONTROL, 57607),
    (ord("Z"), FCONTROL, 57643),
    (ord("X"), FCONTROL, 57635),
    (ord("C"), FCONTROL, 57634),
    (ord("V"), FCONTROL, 57637),
    (VK_BACK, FALT, 57643),
    (VK_DELETE, FSHIFT, 57635),
    (VK_INSERT, FCONTROL, 57634),
    (VK_INSERT, FSHIFT, 57637),
    (VK_F6, 0, 57680),
    (VK_F6, FSHIFT, 57681),
]

VERSION_RESOURCE = 1
VERSION_FIXED = [  # field of VS_FIXEDFILEINFO, value
    ("dwSignature", 0xFEEF04BD), ("dwStrucVersion", 0x00010000),
    ("dwFileVersionMS", 0x00010000), ("dwFileVersionLS", 0x00000001),
    ("dwProductVersionMS", 0x00010000), ("dwProductVersionLS", 0x00000001),
    ("dwFileFlagsMask", 0x3F), ("dwFileFlags", 0x28),  # VS_FF_PRIVATEBUILD | VS_FF_SPECIALBUILD
    ("dwFileOS", 0x40004), ("dwFileType", 1), ("dwFileSubtype", 0),
    ("dwFileDateMS", 0), ("dwFileDateLS", 0),
]
VERSION_STRING_BLOCK = "080904b0"
ANY_TEXT = Matching(r"\S", "a text")
VERSION_STRINGS = [  # key, value; None for the executable's own file name
    ("Comments", " "),
    ("CompanyName", ANY_TEXT),
    ("FileDescription", "Monthwright"),
    ("FileVersion", "1, 0, 0, 1"),
    ("InternalName", "Monthwright"),
    ("LegalCopyright", NOTICE_LINE),
    ("LegalTrademarks", " "),
    ("OriginalFilename", None),
    ("PrivateBuild", " "),
    ("ProductName", "Monthwright"),
    ("ProductVersion", "1, 0, 0, 1"),
    ("SpecialBuild", " "),
]
TRANSLATION = (0x0809, 0x04B0)

# Identifiers that the code shares with the resource script through res/resource.h.
IDENTIFIERS = {
    "IDD_ABOUT": 100, "IDD_MAIN": 129, "IDI_APP": 128, "IDC_GENERATE": 1000,
    "IDC_YEAR": 1001, "IDC_START_DAY": 1002, "IDC_OUTPUT_DIR": 1003,
    "IDC_OUTPUT_DIR_LABEL": 1004, "IDC_GET_FIRST_DAY": 1005, "IDM_ABOUT": 0x0010,
    "IDS_ABOUT_MENU": 57654, "IDC_ABOUT": 57664,
}

failures = []


def fail(message):
    failures.append(message)


def expect(what, actual, expected):
    if isinstance(expected, Matching):
        ok = expected.accepts(actual)
    else:
        ok = actual == expected
    if not ok:
        fail(f"{what}: {show(actual)}, expected {show(expected)}")
    return ok


def show(value):
    if isinstance(value, int) and not isinstance(value, bool):
        if value > 0xFFFF:
            return f"0x{value:08X}"
        if value > 9:
            return f"{value} (0x{value:X})"
    return repr(value)


def align4(offset):
    return (offset + 3) & ~3


def read_wide(data, offset):
    """A NUL-terminated UTF-16 string; returns it and the offset after the NUL."""
    end = offset
    while data[end:end + 2] != b"\0\0":
        end += 2
        if end >= len(data):
            raise ValueError(f"unterminated string at offset {offset}")
    return data[offset:end].decode("utf-16-le"), end + 2


def read_name_or_ordinal(data, offset):
    """An ordinal (0xFFFF then the number) as an int, otherwise a string ("" for none)."""
    (first,) = struct.unpack_from("<H", data, offset)
    if first == 0xFFFF:
        return struct.unpack_from("<H", data, offset + 2)[0], offset + 4
    return read_wide(data, offset)


def load_resources(pe):
    """{(type, name): [(language, bytes)]}; a type or name given as a string stays one."""
    resources = {}
    if not hasattr(pe, "DIRECTORY_ENTRY_RESOURCE"):
        fail("the program has no resources")
        return resources
    for type_entry in pe.DIRECTORY_ENTRY_RESOURCE.entries:
        type_id = type_entry.id if type_entry.name is None else str(type_entry.name)
        for name_entry in type_entry.directory.entries:
            name = name_entry.id if name_entry.name is None else str(name_entry.name)
            for language_entry in name_entry.directory.entries:
                entry = language_entry.data.struct
                data = pe.get_data(entry.OffsetToData, entry.Size)
                resources.setdefault((type_id, name), []).append((language_entry.id, data))
    return resources


def resource(resources, type_id, name):
    languages = resources.get((type_id, name), [])
    return languages[0][1] if languages else None


def describe(key):
    type_id, name = key
    return f"{TYPE_NAMES.get(type_id, f'resource type {type_id!r}')} {name!r}"


def check_resource_set(resources):
    expected = {(RT_ICON, image[6]) for image in ICON_IMAGES}
    expected |= {(RT_GROUP_ICON, ICON_GROUP), (RT_ACCELERATOR, ACCELERATOR_TABLE),
                 (RT_VERSION, VERSION_RESOURCE)}
    expected |= {(RT_DIALOG, dialog) for dialog in DIALOGS}
    expected |= {(RT_STRING, number // 16 + 1) for number in STRING_NUMBERS}
    present = set(resources)
    for key in sorted(expected - present, key=repr):
        fail(f"missing: {describe(key)}")
    for key in sorted(present - expected, key=repr):
        fail(f"unexpected resource: {describe(key)}")
    for key, languages in sorted(resources.items(), key=lambda item: repr(item[0])):
        actual = [f"0x{language:04X}" for language, _ in languages]
        expect(f"{describe(key)}: languages", actual, [f"0x{LANGUAGE:04X}"])


def parse_dialog(data):
    """A classic DLGTEMPLATE and its items; raises ValueError for anything else."""
    style, ex_style, count, x, y, cx, cy = struct.unpack_from("<IIHhhhh", data, 0)
    if style == 0xFFFF0001:  # dlgVer 1, signature 0xFFFF
        raise ValueError("extended template (DLGTEMPLATEEX), expected the classic form")
    menu, offset = read_name_or_ordinal(data, 18)
    window_class, offset = read_name_or_ordinal(data, offset)
    caption, offset = read_wide(data, offset)
    font = None
    if style & DS_SETFONT:
        (points,) = struct.unpack_from("<H", data, offset)
        face, offset = read_wide(data, offset + 2)
        font = (points, face)
    dialog = dict(style=style, ex_style=ex_style, position=(x, y), size=(cx, cy),
                  menu=menu, window_class=window_class, caption=caption, font=font, items=[])
    for _ in range(count):
        offset = align4(offset)
        item_style, item_ex_style, x, y, cx, cy, item_id = \
            struct.unpack_from("<IIhhhhH", data, offset)
        item_class, offset = read_name_or_ordinal(data, offset + 18)
        text, offset = read_name_or_ordinal(data, offset)
        (extra,) = struct.unpack_from("<H", data, offset)
        offset += 2 + (extra and extra - 2)
        dialog["items"].append(dict(style=item_style, ex_style=item_ex_style, x=x, y=y, cx=cx,
                                    cy=cy, id=item_id, window_class=item_class, text=text,
                                    extra=extra))
    dialog["trailing"] = len(data) - offset
    return dialog


def check_dialogs(resources):
    for dialog_id, (style, size, caption, items) in DIALOGS.items():
        data = resource(resources, RT_DIALOG, dialog_id)
        if data is None:
            continue
        where = f"dialog {dialog_id}"
        try:
            dialog = parse_dialog(data)
        except (ValueError, struct.error) as error:
            fail(f"{where}: {error}")
            continue
        expect(f"{where}: style", dialog["style"], style)
        expect(f"{where}: extended style", dialog["ex_style"], 0)
        expect(f"{where}: position", dialog["position"], (0, 0))
        expect(f"{where}: size", dialog["size"], size)
        expect(f"{where}: menu", dialog["menu"], "")
        expect(f"{where}: window class", dialog["window_class"], "")
        expect(f"{where}: caption", dialog["caption"], caption)
        expect(f"{where}: font", dialog["font"], DIALOG_FONT)
        if not 0 <= dialog["trailing"] <= 3:  # at most the padding to a DWORD
            fail(f"{where}: {dialog['trailing']} bytes after the last control")
        if not expect(f"{where}: number of controls", len(dialog["items"]), len(items)):
            continue
        for number, (item, row) in enumerate(zip(dialog["items"], items), 1):
            window_class, item_id, text, item_style, x, y, cx, cy = row
            at = f"{where}, control {number} ({CLASS_NAMES[window_class]} {show(item_id)})"
            expect(f"{at}: class", item["window_class"], window_class)
            expect(f"{at}: id", item["id"], item_id)
            expect(f"{at}: text", item["text"], text)
            expect(f"{at}: style", item["style"], item_style)
            expect(f"{at}: extended style", item["ex_style"], 0)
            expect(f"{at}: x, y", (item["x"], item["y"]), (x, y))
            expect(f"{at}: width x height", (item["cx"], item["cy"]), (cx, cy))
            expect(f"{at}: creation data bytes", item["extra"], 0)
        ids = [item["id"] for item in dialog["items"] if item["id"] != NO_ID]
        for item_id in sorted({i for i in ids if ids.count(i) > 1}):
            fail(f"{where}: control id {item_id} used {ids.count(item_id)} times")


def check_icons(resources, icon_file):
    data = resource(resources, RT_GROUP_ICON, ICON_GROUP)
    if data is None:
        return
    where = f"icon group {ICON_GROUP}"
    reserved, kind, count = struct.unpack_from("<HHH", data, 0)
    expect(f"{where}: reserved, type", (reserved, kind), (0, 1))
    if not expect(f"{where}: number of images", count, len(ICON_IMAGES)):
        return
    expect(f"{where}: bytes", len(data), 6 + 14 * count)
    file_images = icon_file_images(icon_file)
    for index, expected in enumerate(ICON_IMAGES):
        width, height, colours, reserved, planes, bits, size, image_id = \
            struct.unpack_from("<BBBBHHIH", data, 6 + 14 * index)
        expect(f"{where}, entry {index + 1}",
               (width, height, colours, planes, bits, size, image_id), expected)
        expect(f"{where}, entry {index + 1}: reserved", reserved, 0)
        check_icon_image(resources, *expected, file_images.get((width, height)))


def check_icon_image(resources, width, height, colours, planes, bits, size, image_id, from_file):
    image = resource(resources, RT_ICON, image_id)
    if image is None:
        return
    where = f"icon {image_id}"
    expect(f"{where}: bytes", len(image), size)
    header = struct.unpack_from("<IiiHHI", image, 0)
    # The height counts the colour bits and the mask.
    expect(f"{where}: BITMAPINFOHEADER size, width, height, planes, bits, compression",
           header, (40, width, 2 * height, planes, bits, 0))
    (colours_used,) = struct.unpack_from("<I", image, 32)
    if colours_used not in (0, colours):
        fail(f"{where}: biClrUsed {colours_used}, expected 0 or {colours}")
    if from_file is not None and image != from_file:
        fail(f"{where}: differs from the {width}x{height} image of res/monthwright.ico")


def icon_file_images(path):
    """{(width, height): image bytes} of an .ico file."""
    with open(path, "rb") as source:
        data = source.read()
    _, _, count = struct.unpack_from("<HHH", data, 0)
    images = {}
    for index in range(count):
        width, height, *_, size, offset = struct.unpack_from("<BBBBHHII", data, 6 + 16 * index)
        images[(width or 256, height or 256)] = data[offset:offset + size]
    return images


def read_string_table(resources):
    strings = {}
    for (type_id, block), languages in resources.items():
        if type_id != RT_STRING:
            continue
        data, offset = languages[0][1], 0
        for number in range((block - 1) * 16, block * 16):
            (length,) = struct.unpack_from("<H", data, offset)
            if length:
                strings[number] = data[offset + 2:offset + 2 + 2 * length].decode("utf-16-le")
            offset += 2 + 2 * length
        expect(f"string block {block}: bytes after its 16 strings", len(data) - offset, 0)
    return strings


def check_strings(resources):
    strings = read_string_table(resources)
    present, expected = sorted(strings), STRING_NUMBERS
    missing = [n for n in expected if n not in strings]
    extra = [n for n in present if n not in expected]
    if missing:
        fail(f"strings missing: {missing}")
    if extra:
        fail(f"unexpected strings: {extra}")
    for number, text in EXACT_STRINGS.items():
        expect(f"string {number}", strings.get(number), text)
    expect("string 128, the short name", strings.get(128),
           Matching(r"^[^\n]*\S[^\n]*$", "one line"))
    prompts = {}
    for number in expected:
        text = strings.get(number)
        if text is None or number == IDS_ABOUT_MENU:
            continue
        if COMMAND_PROMPTS[0] <= number <= COMMAND_PROMPTS[1]:
            parts = text.split("\n")
            if len(parts) != 2 or not all(part.strip() for part in parts):
                fail(f"string {number}: {text!r}, expected \"description\\nshort name\"")
            elif SHORT_NAMES[number] not in parts[1].lower():
                fail(f"string {number}: short name {parts[1]!r}, expected one that says "
                     f"{SHORT_NAMES[number]!r}")
            prompts[number] = text
        elif WINDOW_PROMPTS[0] <= number <= WINDOW_PROMPTS[1]:
            if "\n" in text or not text.strip():
                fail(f"string {number}: {text!r}, expected a description only")
            prompts[number] = text
    if all(n in strings for n in SAME_TEXT):
        expect(f"string {SAME_TEXT[1]}, same as {SAME_TEXT[0]}", strings[SAME_TEXT[1]],
               strings[SAME_TEXT[0]])
    seen = {}
    for number, text in prompts.items():
        if text in seen and {seen[text], number} != set(SAME_TEXT):
            fail(f"strings {seen[text]} and {number} have the same text {text!r}")
        seen.setdefault(text, number)


def check_accelerators(resources):
    data = resource(resources, RT_ACCELERATOR, ACCELERATOR_TABLE)
    if data is None:
        return
    where = f"accelerator table {ACCELERATOR_TABLE}"
    if not expect(f"{where}: bytes", len(data), 8 * len(ACCELERATORS)):
        return
    for index, (key, modifiers, command) in enumerate(ACCELERATORS):
        flags, actual_key, actual_command, _ = struct.unpack_from("<HHHH", data, 8 * index)
        last = LAST if index == len(ACCELERATORS) - 1 else 0
        at = f"{where}, entry {index + 1}"
        expect(f"{at}: flags", flags, FVIRTKEY | modifiers | last)
        expect(f"{at}: key", actual_key, key)
        expect(f"{at}: command", actual_command, command)


def parse_version_node(data, offset):
    """One node of a version block: (key, type, value bytes, children), and its end."""
    length, value_length, kind = struct.unpack_from("<HHH", data, offset)
    if length < 6 or offset + length > len(data):
        raise ValueError(f"node at offset {offset} has the length {length}")
    key, position = read_wide(data, offset + 6)
    position = align4(position)
    value_bytes = value_length * 2 if kind == 1 else value_length
    value = data[position:position + value_bytes]
    position = align4(position + value_bytes)
    children = []
    end = offset + length
    while position < end:
        child, position = parse_version_node(data, position)
        children.append(child)
        position = align4(position)
    return (key, kind, value, children), end


def version_text(value):
    return value.decode("utf-16-le").split("\0")[0]


def check_version(resources, exe_name):
    data = resource(resources, RT_VERSION, VERSION_RESOURCE)
    if data is None:
        return
    (key, _, value, children), _ = parse_version_node(data, 0)
    expect("version: root key", key, "VS_VERSION_INFO")
    expect("version: fixed part bytes", len(value), 4 * len(VERSION_FIXED))
    if len(value) == 4 * len(VERSION_FIXED):
        fields = struct.unpack("<13I", value)
        for (name, expected), actual in zip(VERSION_FIXED, fields):
            expect(f"version: {name}", actual, expected)
    blocks = {child[0]: child for child in children}
    expect("version: blocks", [child[0] for child in children], ["StringFileInfo", "VarFileInfo"])
    if "StringFileInfo" in blocks:
        tables = blocks["StringFileInfo"][3]
        expect("version: string tables", [table[0] for table in tables], [VERSION_STRING_BLOCK])
        if tables:
            strings = tables[0][3]
            expect(f"version {VERSION_STRING_BLOCK}: keys", [s[0] for s in strings],
                   [name for name, _ in VERSION_STRINGS])
            values = {s[0]: s for s in strings}
            for name, expected in VERSION_STRINGS:
                if name not in values:
                    continue
                _, string_kind, string_value, _ = values[name]
                expect(f"version {VERSION_STRING_BLOCK}: {name} is text", string_kind, 1)
                expect(f"version {VERSION_STRING_BLOCK}: {name}", version_text(string_value),
                       exe_name if expected is None else expected)
    if "VarFileInfo" in blocks:
        variables = blocks["VarFileInfo"][3]
        expect("version: VarFileInfo entries", [v[0] for v in variables], ["Translation"])
        if variables and variables[0][0] == "Translation":
            translation = variables[0][2]
            expect("version: Translation", struct.unpack("<HH", translation)
                   if len(translation) == 4 else translation, TRANSLATION)


def check_icon_file(source_dir):
    icon = os.path.join(source_dir, "res", "monthwright.ico")
    script = os.path.join(source_dir, "tools", "make_icon.py")
    with tempfile.TemporaryDirectory() as scratch:
        written = os.path.join(scratch, "monthwright.ico")
        result = subprocess.run([sys.executable, script, written], capture_output=True, text=True)
        if result.returncode != 0:
            fail(f"tools/make_icon.py failed: {result.stderr.strip()}")
            return
        with open(written, "rb") as new, open(icon, "rb") as old:
            if new.read() != old.read():
                fail("res/monthwright.ico is not what tools/make_icon.py writes; run it again")


def read_defines(path):
    """The integer #defines of a header: {name: value}."""
    defines = {}
    with open(path, encoding="ascii") as header:
        for line in header:
            match = re.match(r"\s*#define\s+(\w+)\s+\(?\s*(-?(?:0[xX][0-9a-fA-F]+|\d+))\s*\)?\s*$",
                             line)
            if match:
                defines[match.group(1)] = int(match.group(2), 0)
    return defines


def check_identifiers(source_dir):
    defines = read_defines(os.path.join(source_dir, "res", "resource.h"))
    for name, value in IDENTIFIERS.items():
        expect(f"res/resource.h: {name}", defines.get(name), value)
    return defines


def check_script_string_numbers(source_dir, defines):
    """windres lets a later entry of the string table silently replace an earlier one
    with the same number, so duplicates show only in the script."""
    path = os.path.join(source_dir, "res", "monthwright.rc")
    with open(path, "rb") as script:
        raw = script.read()
    if any(byte > 0x7F for byte in raw):
        fail("res/monthwright.rc is not plain ASCII")
    text = raw.decode("ascii", "replace")
    numbers = {}
    tables = re.finditer(r"^\s*STRINGTABLE\b.*?^\s*BEGIN\s*$(.*?)^\s*END\s*$", text, re.S | re.M)
    for table in tables:
        for line in table.group(1).splitlines():
            match = re.match(r"\s*(\w+)\s*,?\s+\S", line)
            if not match:
                continue
            token = match.group(1)
            number = defines.get(token)
            if number is None:
                try:
                    number = int(token, 0)
                except ValueError:
                    fail(f"res/monthwright.rc: string number {token} not defined in res/resource.h")
                    continue
            numbers.setdefault(number, []).append(token)
    for number, tokens in sorted(numbers.items()):
        if len(tokens) > 1:
            fail(f"res/monthwright.rc: string number {number} given twice ({', '.join(tokens)})")


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__.splitlines()[0])
    exe, source_dir = sys.argv[1:]
    resources = load_resources(pefile.PE(exe))
    icon_file = os.path.join(source_dir, "res", "monthwright.ico")
    defines = check_identifiers(source_dir)
    checks = [
        ("resource set", lambda: check_resource_set(resources)),
        ("dialogs", lambda: check_dialogs(resources)),
        ("icon", lambda: check_icons(resources, icon_file)),
        ("strings", lambda: check_strings(resources)),
        ("accelerators", lambda: check_accelerators(resources)),
        ("version", lambda: check_version(resources, os.path.basename(exe))),
        ("icon file", lambda: check_icon_file(source_dir)),
        ("string numbers", lambda: check_script_string_numbers(source_dir, defines)),
    ]
    for what, check in checks:
        try:
            check()
        except (ValueError, struct.error) as error:  # data too short or malformed
            fail(f"{what}: cannot be read: {error}")
    for message in failures:
        print(f"FAIL {message}")
    if failures:
        print(f"{len(failures)} mismatches")
        return 1
    print("resources as expected")
    return 0


if __name__ == "__main__":
    sys.exit(main())
