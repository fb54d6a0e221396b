#include <cstdio>

int main(int argc, char** argv)
{
    std::puts("Brinhold");
    return 0;
}
