// quiffle: the window program.
#include "ui/startup.h"

int main(int argc, char **argv)
{
    return quiffle::RunApplication(argc, argv);
}
