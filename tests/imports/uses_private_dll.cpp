// A program that imports a DLL other than the system's, for the import check to refuse.
extern "C" __declspec(dllimport) int privateValue();

int main() { return privateValue(); }
