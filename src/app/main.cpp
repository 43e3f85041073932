#include <cstdio>
int main() { std::puts("nuvar: not built yet"); return 1; }
