// Prints the version caption of its own file, so that tests can run copies of it
// with the version record removed or changed.
#include <cstdio>

#include "util/UTILSGEN.h"

int main()
{
    std::puts(quiffle::VersionText().toUtf8().constData());
    return 0;
}
