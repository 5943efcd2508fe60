#include <cstdio>

int main()
{
    std::puts("soramina-cli");
    return 0;
}
