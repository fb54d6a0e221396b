#include <cstdio>

int main(int argc, char** argv)
{
    std::fputs("usage: brinhold-data encrypt|decrypt|check|dump ...\n", stderr);
    return 2;
}
