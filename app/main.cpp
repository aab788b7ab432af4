// quiffle: the window program.
#include "ui/startup.h"

int main(int argc, char **argv)
{
    return quiffle::runApplication(argc, argv);
}
