#include "marcador_sem_arquivo.h"

namespace legacy {

Escritor marcadorSemArquivo(const QString &codigo, const QString &arquivo, const QString &titulo,
                            const QStringList &responsaveis, const QStringList &envios)
{
    Escritor e;
    e.codigo = codigo;
    e.arquivo = arquivo;
    e.titulo = titulo;
    e.responsaveis = responsaveis;
    e.envios = envios;
    // MEXER holds four digits: comparing it with a number is safe.
    e.consulta = [](const ValoresExecucao &) { return Consulta{QStringLiteral("SELECT MEXER FROM CADCLI WHERE MEXER = -1"), {}}; };
    e.campos = {{QStringLiteral("MEXER"), [](engine::RowReader &r, const ValoresExecucao &) {
                     return r.value(QStringLiteral("MEXER")).toString();
                 }}};
    return e;
}

} // namespace legacy
