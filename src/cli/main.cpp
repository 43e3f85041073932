#include <cstdio>
int main() { std::puts("nuvar-cli: not built yet"); return 1; }
