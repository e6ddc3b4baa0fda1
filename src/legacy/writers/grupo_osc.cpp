/*
 * Builds the seven partnership entries, 531 to 537, each from a code, a file name and a title,
 * with no query or field list set here.
 */
#include "grupos.h"
#include "marcador_sem_arquivo.h"

namespace legacy {

// Writers of the partnerships: none of their records is sent yet.
QList<Escritor> escritoresOSC()
{
    // Both lists are shared by the seven entries below, so changing one changes them all.
    const QStringList r = {"PR", "CA", "UG"};
    const QStringList s = {"-", "-", "E", "A"};
    return {
        marcadorSemArquivo("531", "PC.OSC", "PROCESSOS ADMINISTRATIVOS PARA PARCERIAS", r, s),
        marcadorSemArquivo("532", "PP.OSC", "PUBLICAÇÕES DE EDITAIS DOS PROCS. ADMIN. PARA PARCERIAS", r, s),
        marcadorSemArquivo("533", "CC.OSC", "COMISSÕES DAS PARCERIAS", r, s),
        marcadorSemArquivo("534", "MS.OSC", "MEMBROS DAS COMISSÕES DAS PARCERIAS", r, s),
        marcadorSemArquivo("535", "OC.OSC", "ORGANIZAÇÕES DA SOCIEDADE CIVIL", r, s),
        marcadorSemArquivo("536", "DS.OSC", "DOTAÇÕES UTILIZADAS PARA PARCERIAS", r, s),
        marcadorSemArquivo("537", "PS.OSC", "PARCERIAS", r, s),
    };
}

} // namespace legacy
