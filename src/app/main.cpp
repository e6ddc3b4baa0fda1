#include "kalde_application.h"
#include "programa.h"
#include "time_zone.h"

int main(int argc, char **argv)
{
    // Before any thread: the environment is not safe to change afterwards.
    platform::fixLocalTimeZone();
    KaldeApplication app(argc, argv);
    return executarPrograma(app);
}
