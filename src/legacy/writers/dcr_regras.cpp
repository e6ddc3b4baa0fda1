// Derived fields of the revenue documents: the credit, the payer, the source
// parts and the check of the month's total against the balance.
#include "dcr_escritores.h"
#include "formatos_legados.h"
#include "funcoes_shell.h"

namespace legacy::dcr {

namespace {
// Also the mark by which contribuinteExtra recognises an anonymous payer, so it is more than a
// text to print.
const QString kDiversos = QStringLiteral("DIVERSOS CONTRIBUINTES");

// Expects digits only, since the length alone decides: 11 is a CPF, 14 a CNPJ. Any other length,
// zero included, returns the caller's `outro`.
QString tipoPorDigitos(const QString &digitos, const QString &outro)
{
    if (digitos.size() == 11)
        return QStringLiteral("2");
    if (digitos.size() == 14)
        return QStringLiteral("1");
    return outro;
}

QString nomeOuDiversos(const QString &nome)
{
    const QString n = nome.trimmed();
    return n.isEmpty() ? kDiversos : n;
}
} // namespace

Credito creditoDoRecebimento(const QString &balcoConta, const QString &banco, const QString &cheque,
                             const QString &lancamento)
{
    Credito c;
    c.tipo = QStringLiteral("2");
    if (balcoConta.left(4) == QLatin1String("3111")) {
        c.banco = QStringLiteral("9999");
        c.tipo = QStringLiteral("9");
    } else {
        c.banco = banco;
    }
    // Tested after the cash rule so that a cheque overrides the type but not the bank: account
    // 3111 with cheque 123 gives bank 9999 and type 1.
    if (fmt::chequeAcimaDeZero(cheque)) {
        c.tipo = QStringLiteral("1");
        // Left unpadded; each writer decides whether to zero-fill.
        c.documento = cheque + shell::CalculaC3(cheque);
    } else {
        c.documento = lancamento;
    }
    return c;
}

Contribuinte contribuinteOrcamentario(const QString &insmf, const QString &nome, const QString &lancamento)
{
    Contribuinte c;
    const QString digitos = shell::PEGANUMERO(insmf);
    c.documento = digitos.isEmpty() ? QStringLiteral("LANCMENTO ") + lancamento : digitos;
    // The kind is read from what is written, so an entry number of 11 or 14
    // digits passes for a document.
    const QString escritos = shell::PEGANUMERO(c.documento);
    // The digits are empty only when the entry number has none either. An entry of 123 gives three
    // digits, hence kind 7.
    c.tipo = escritos.isEmpty() ? QStringLiteral("7") : tipoPorDigitos(escritos, QStringLiteral("7"));
    c.nome = nomeOuDiversos(nome);
    return c;
}

Contribuinte contribuinteExtra(const QString &insmf, const QString &nome, const QString &lancamento)
{
    Contribuinte c;
    c.nome = nomeOuDiversos(nome);
    // Compares the name after the default is applied, so a blank name and one stored as DIVERSOS
    // CONTRIBUINTES are both anonymous.
    const QString semDocumento = c.nome == kDiversos ? QStringLiteral("7") : QStringLiteral("6");
    const QString digitos = shell::PEGANUMERO(insmf);
    if (digitos.isEmpty()) {
        c.documento = QStringLiteral("LANCAMENTO ") + lancamento;
        c.tipo = semDocumento;
    } else {
        c.documento = digitos;
        // A document of another length is still written, but with the kind of a payer without one:
        // eight digits and a name give kind 6.
        c.tipo = tipoPorDigitos(digitos, semDocumento);
    }
    return c;
}

// mid counts from zero, so 15001001 gives 1001 and a FONRO of four characters or fewer gives an
// empty text between quotes. semQuebra has to run first, or it would blank the enclosing quotes
// too.
QString complementoFonte(const QString &fonro) { return fmt::aspas(fmt::semQuebra(fonro.mid(4, 4))); }

bool totaisConferem(double totalBr301, double totalTr401)
{
    const QString mascara = QStringLiteral("##0,00");
    return shell::Formatar(totalBr301, mascara) == shell::Formatar(totalTr401, mascara);
}

// Takes the TR total first, the reverse of totaisConferem; both are doubles, so a swap compiles
// and only turns the sign of the difference. BR 100.00 and TR 80.00 give 20,00.
QString correcaoTotais(double totalTr401, double totalBr301)
{
    const auto entreAspas = [](double v, const char *mascara) {
        return QLatin1Char('"') + shell::Formatar(v, QLatin1String(mascara)).trimmed() + QLatin1Char('"');
    };
    return QStringLiteral("VALOR REG. 401: ") + entreAspas(totalTr401, "###.###.##0,00") + QStringLiteral(" - VALOR REG. 301: ")
           + entreAspas(totalBr301, "###.###.##0,00") + QStringLiteral(" = Diferença: ")
           + entreAspas(totalBr301 - totalTr401, "###.###.###.##0,00");
}

// The text is copied into the returned function, which therefore does not depend on the pointer.
// Both markers are replaced in one pass, and the percent sign of a LIKE '9%' stays as it is
// because no digit follows it. The entities are bound once, so `sql` should hold %2 only once.
std::function<Consulta(const ValoresExecucao &)> lancamentosDoMes(const char *sql)
{
    const QString texto = QString::fromUtf8(sql);
    return [texto](const ValoresExecucao &v) {
        return Consulta{texto.arg(fmt::periodo(v, "A.DTLAN"), v.marcadoresEntidades()), v.entidadesParaLigar()};
    };
}

} // namespace legacy::dcr
