// quiffle: the window program.
#include "ui/Startup.h"

int main(int argc, char **argv)
{
    return quiffle::RunApplication(argc, argv);
}
