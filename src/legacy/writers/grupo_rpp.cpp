#include "grupos.h"
#include "marcador_sem_arquivo.h"

namespace legacy {

// Writers of the pension regime (not written for the chamber).
QList<Escritor> escritoresRPP()
{
    const QStringList r = {"PR", "--", "UG"};
    const QStringList s = {"-", "-", "E", "A"};
    return {
        marcadorSemArquivo("973", "BS.RPP", "BENEFÍCIO SEGURADO RPPS", r, s),
        marcadorSemArquivo("974", "PN.RPP", "PENSIONISTAS", r, s),
    };
}

} // namespace legacy
