#include "marcador_sem_arquivo.h"

#include "formatos_legados.h"

namespace legacy {

Escritor marcadorSemArquivo(const QString &codigo, const QString &arquivo, const QString &titulo,
                            const QStringList &responsaveis, const QStringList &envios)
{
    Escritor e = fmt::declara(codigo, arquivo, titulo, responsaveis, envios);
    // MEXER holds four digits: comparing it with a number is safe.
    e.consulta = [](const ValoresExecucao &) { return Consulta{QStringLiteral("SELECT MEXER FROM CADCLI WHERE MEXER = -1"), {}}; };
    e.campos = {fmt::campo("MEXER", [](engine::RowReader &r) { return r.value(QStringLiteral("MEXER")).toString(); })};
    return e;
}

} // namespace legacy
