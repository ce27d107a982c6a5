// A DLL of the tests' own, which no Windows machine has.
extern "C" __declspec(dllexport) int privateValue() { return 1; }
