/*
 * Translates an account code into the one a state's court expects. The shorter RETORNA_BALCO
 * fetches the exercise when the state needs it and calls the longer one, which picks retornaCe or
 * retornaSp by state. Both work from fixed tables and give the account back unchanged when no rule
 * applies.
 */
#include "conta_tce.h"

#include "app_errors.h"
#include "cad_cli.h"

#include <array>
#include <utility>

namespace shell {
namespace {

// Position n of an account gives "000" n "0000".
constexpr std::array<const char16_t *, 8> kCeAte2022 = {
    u"113810800", u"113810900", u"218810111", u"218810102",
    u"113211300", u"218810108", u"218810104", u"218920700",
};
// Differs from the earlier list at positions 4, 6 and 7. The order is part of the result, so an
// entry cannot be moved or inserted without changing the codes after it.
constexpr std::array<const char16_t *, 8> kCeDesde2023 = {
    u"113810800", u"113810900", u"218810111", u"218830102",
    u"113211300", u"218820108", u"218820104", u"218920700",
};

// São Paulo's plan of accounts as it changed in 2010.
constexpr std::pair<const char16_t *, const char16_t *> kSp2010[] = {
    {u"111120700", u"111120804"},
    {u"115110000", u"111140101"}, {u"115120000", u"111140101"}, {u"115119900", u"111140101"},
    {u"115130000", u"111140102"}, {u"115140000", u"111140102"},
    {u"115150100", u"111140105"}, {u"115150200", u"111140105"}, {u"115150300", u"111140105"},
    {u"115150400", u"111140105"}, {u"115150500", u"111140105"},
    {u"115160000", u"111140103"},
    {u"115320000", u"111140301"},
    {u"115510000", u"111140601"},
    {u"115590000", u"111140699"},
    {u"115610000", u"115810000"},
    {u"115800000", u"115890000"},
    {u"115210000", u"111140202"}, {u"115220000", u"111140202"}, {u"115230000", u"111140202"},
    {u"115290000", u"111140202"},
    {u"123200000", u"123270000"},
    {u"222510000", u"222540000"},
    {u"222510100", u"222540101"},
    {u"222510200", u"222540102"},
    {u"222510300", u"222540100"},
    {u"222510301", u"222540203"},
    {u"222510302", u"222550103"}, {u"222520302", u"222550103"},
    {u"222510400", u"222540104"},
    {u"222520000", u"222540200"},
    {u"222520100", u"222540201"},
    {u"222520200", u"222540202"},
    {u"222520300", u"222550200"},
    {u"222520301", u"222550203"}, {u"222520701", u"222550203"}, {u"222520702", u"222550203"},
    {u"222520400", u"222550104"}, {u"222520800", u"222550104"},
    {u"222520500", u"222550201"},
    {u"222520600", u"222550202"},
    {u"222530100", u"222550301"}, {u"222530200", u"222550301"},
    {u"295110000", u"295110200"},
    {u"295120000", u"295120200"},
};

// "0000", which CadCliExercicio gives when there is no dm, converts to 0 and so selects the rules
// before 2023; empty text throws.
int exercicioComoInteiro(const QString &exercicio)
{
    bool ok = false;
    const int e = exercicio.toInt(&ok);
    if (!ok)
        throw ConvertError(QStringLiteral("'%1' não é um valor inteiro válido").arg(exercicio));
    return e;
}

QString retornaCe(const QString &conta, const QString &terceiro, const QString &quarto, int exercicio)
{
    const bool desde2023 = exercicio >= 2023;
    // From 2023 on the prefix comes from `quarto`, yet the list search below still compares
    // `conta`. These prefix rules come first and win over the list.
    const QString prefixo = (desde2023 ? quarto : conta).left(4);
    if (prefixo == u"3211" || prefixo == u"3212")
        return QStringLiteral("0000") + terceiro;
    if (prefixo == u"3237")
        return QStringLiteral("99999999");
    const auto &lista = desde2023 ? kCeDesde2023 : kCeAte2022;
    // The index counts from 0 and the code from 1: in 2023, "218830102" is at index 3 and gives
    // "00040000". In 2022 the same account is not listed and comes back as it is.
    for (std::size_t i = 0; i < lista.size(); ++i)
        if (conta == QStringView(lista[i]))
            return QStringLiteral("000") + QString::number(i + 1) + QStringLiteral("0000");
    return conta;
}

// `terceiro` acts as a switch here, whereas retornaCe puts it into the result.
QString retornaSp(const QString &conta, const QString &terceiro)
{
    if (terceiro != u"2010")
        return conta;
    // Whole codes are compared and the first match is returned without being looked up again:
    // "222510100" gives "222540101".
    for (const auto &[de, para] : kSp2010)
        if (conta == QStringView(de))
            return QString::fromUtf16(para);
    return conta;
}

} // namespace

QString RETORNA_BALCO(const QString &conta, const QString &estado, const QString &terceiro, const QString &quarto)
{
    // Only the CE branch reads the client record.
    return RETORNA_BALCO(conta, estado, terceiro, quarto, estado == u"CE" ? CadCliExercicio() : QString());
}

QString RETORNA_BALCO(const QString &conta, const QString &estado, const QString &terceiro, const QString &quarto,
                      const QString &exercicio)
{
    // The exercise is converted only in this branch, so the empty text the shorter overload passes
    // for other states never reaches the conversion.
    if (estado == u"CE")
        return retornaCe(conta, terceiro, quarto, exercicioComoInteiro(exercicio));
    if (estado == u"SP")
        return retornaSp(conta, terceiro);
    return conta;
}

} // namespace shell
