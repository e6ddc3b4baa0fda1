#include "grupos.h"
#include "marcador_sem_arquivo.h"

namespace legacy {

// Writers of the public works.
QList<Escritor> escritoresOSE()
{
    return {
        marcadorSemArquivo("903", "SO.OSE", "STATUS DA OBRA OU SERVIÇO DE ENGENHARIA", {"PR", "CA", "UG"}, {"-", "M", "-", "-"}),
    };
}

} // namespace legacy
