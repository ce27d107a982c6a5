// OUT_OF_LINE keeps a function with one caller a call: GCC at -Oz, optimising
// monthwright-pages.exe as a whole, inlines such a function into its caller, which for
// these makes the exe larger. docs/benchmarks.md has what each saves, by compiler.
#pragma once

#define OUT_OF_LINE __attribute__((noinline))
