/*
 * Turns the lists of a run into small XML files and back. Writing goes from the structs through
 * linhasDe, which flattens rows into name and text pairs, to one document per list; reading hands
 * the attributes of each row to acrescentar, which rebuilds the struct. The two functions are
 * mirror images and must change together. The file name from nomeArquivoLista also supplies the
 * name stored inside the document, which lerLista checks before it takes any row.
 */
#include "listas_locais.h"

#include "file_sink.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <functional>

namespace legacy {
namespace {

using Atributos = QList<QPair<QString, QString>>;

// 17 significant digits bring a double back exactly when it is read again, at the price of longer
// text: 0.1 is written as 0.10000000000000001. The decimal mark is "." whatever the system's
// locale.
QString num(double v) { return QString::number(v, 'g', 17); }

// Drops the four characters of ".XML", so "LOG_ERROS.XML" gives "LOG_ERROS". Both the writer and
// the reader's check use it, so a renamed list no longer accepts its older files.
QString raiz(ListaLocal lista) { return nomeArquivoLista(lista).chopped(4); }

// Attribute names here must match those acrescentar asks for: a name changed on one side only
// raises no error, the field just reads back empty or zero.
QList<Atributos> linhasDe(ListaLocal lista, const ListasGeracao &l)
{
    QList<Atributos> out;
    switch (lista) {
    case ListaLocal::Arquivos:
        for (const ItemLista &i : l.arquivos)
            out << Atributos{{"STATUS", QString::number(i.status)}, {"NOME", i.nome}, {"DESCRICAO", i.descricao},
                             {"LINHAS", QString::number(i.linhas)}, {"DATA", i.data}, {"TAMANHO", i.tamanho},
                             {"SALVOEM", i.salvoEm}};
        break;
    case ListaLocal::Erros:
        for (const ItemErro &i : l.erros)
            out << Atributos{{"SEQ", QString::number(i.seq)}, {"STATUS", i.status}, {"TIPO", i.tipo}, {"ID", i.id},
                             {"ERRO", i.erro}, {"SOLUCAO", i.solucao}, {"CORRIGIR", i.corrigir}, {"LINHA", i.linha}};
        break;
    case ListaLocal::Oficio:
        for (const ItemOficio &i : l.oficio)
            out << Atributos{{"CODIGO", i.codigo}, {"ORDEM", QString::number(i.ordem)}, {"TIPO", i.tipo},
                             {"ARQUIVO", i.arquivo}, {"DESCRICAO", i.descricao}, {"LINHAS", QString::number(i.linhas)},
                             {"VALOR", num(i.valor)}, {"OBS", i.obs}};
        break;
    case ListaLocal::Entidades:
        for (const ItemEntidade &i : l.entidades)
            out << Atributos{{"CODIGO", i.codigo}, {"NOME", i.nome}, {"LOTE", i.lote}};
        break;
    case ListaLocal::Etiqueta:
        for (const ItemEtiqueta &i : l.etiqueta)
            out << Atributos{{"LISTA", i.lista}, {"MUNICIPIO", i.municipio}, {"ENTIDADE", i.entidade},
                             {"DISCO", i.disco}, {"BACKUP", i.backup}, {"PREFEITO", i.prefeito}};
        break;
    }
    return out;
}

// The structs are filled by position, so the arguments must follow the order of their fields in
// the declaration. A numeric attribute that is missing or not a number gives 0, even for ORDEM,
// whose field otherwise starts at 1.
void acrescentar(ListaLocal lista, ListasGeracao &l, const QXmlStreamAttributes &a)
{
    const auto s = [&](const char *n) { return a.value(QLatin1String(n)).toString(); };
    const auto i = [&](const char *n) { return a.value(QLatin1String(n)).toInt(); };
    switch (lista) {
    case ListaLocal::Arquivos:
        l.arquivos << ItemLista{i("STATUS"), s("NOME"), s("DESCRICAO"), i("LINHAS"), s("DATA"), s("TAMANHO"), s("SALVOEM")};
        break;
    case ListaLocal::Erros:
        l.erros << ItemErro{i("SEQ"), s("STATUS"), s("TIPO"), s("ID"), s("ERRO"), s("SOLUCAO"), s("CORRIGIR"), s("LINHA")};
        break;
    case ListaLocal::Oficio:
        l.oficio << ItemOficio{s("CODIGO"), i("ORDEM"), s("TIPO"), s("ARQUIVO"), s("DESCRICAO"), i("LINHAS"),
                               a.value(QLatin1String("VALOR")).toDouble(), s("OBS")};
        break;
    case ListaLocal::Entidades:
        l.entidades << ItemEntidade{s("CODIGO"), s("NOME"), s("LOTE")};
        break;
    case ListaLocal::Etiqueta:
        l.etiqueta << ItemEtiqueta{s("LISTA"), s("MUNICIPIO"), s("ENTIDADE"), s("DISCO"), s("BACKUP"), s("PREFEITO")};
        break;
    }
}

// Clears one list and leaves the other four alone, so a caller can load them one by one into the
// same object.
void esvaziar(ListaLocal lista, ListasGeracao &l)
{
    switch (lista) {
    case ListaLocal::Arquivos: l.arquivos.clear(); break;
    case ListaLocal::Erros: l.erros.clear(); break;
    case ListaLocal::Oficio: l.oficio.clear(); break;
    case ListaLocal::Entidades: l.entidades.clear(); break;
    case ListaLocal::Etiqueta: l.etiqueta.clear(); break;
    }
}

const ListaLocal kTodas[] = {ListaLocal::Arquivos, ListaLocal::Erros, ListaLocal::Oficio, ListaLocal::Entidades,
                             ListaLocal::Etiqueta};

} // namespace

QString nomeArquivoLista(ListaLocal lista)
{
    switch (lista) {
    case ListaLocal::Arquivos: return QStringLiteral("LISTA_ARQUIVOS.XML");
    case ListaLocal::Erros: return QStringLiteral("LOG_ERROS.XML");
    case ListaLocal::Oficio: return QStringLiteral("DOC_OFICIO.XML");
    case ListaLocal::Entidades: return QStringLiteral("DOC_ENTIDADE.XML");
    case ListaLocal::Etiqueta: return QStringLiteral("DOC_ETIQUETA.XML");
    }
    return {};
}

QString pastaListas()
{
    // This location belongs to the user and the application; when the system offers none, a hidden
    // folder under the home directory takes its place.
    QString pasta = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    if (pasta.isEmpty())
        pasta = QDir::homePath() + QStringLiteral("/.kalde");
    pasta += QStringLiteral("/gerador_legado/");
    QDir().mkpath(pasta);
    return pasta;
}

bool gravarLista(const QString &pasta, ListaLocal lista, const ListasGeracao &listas, QString *erro)
{
    const QString caminho = QDir(pasta).filePath(nomeArquivoLista(lista));
    // The document is completed in memory before the sink is opened, and success depends on the
    // commit alone.
    QByteArray texto;
    QXmlStreamWriter xml(&texto);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeStartElement(QStringLiteral("lista"));
    xml.writeAttribute(QStringLiteral("nome"), raiz(lista));
    xml.writeAttribute(QStringLiteral("versao"), QStringLiteral("1"));
    for (const Atributos &linha : linhasDe(lista, listas)) {
        // An empty element still takes attributes until the next element starts. The writer
        // escapes quotes, "<" and line breaks in the values, so multi-line error texts survive the
        // round trip.
        xml.writeEmptyElement(QStringLiteral("linha"));
        for (const auto &[campo, valor] : linha)
            xml.writeAttribute(campo, valor);
    }
    xml.writeEndElement();
    xml.writeEndDocument();
    platform::FileSink arquivo(caminho);
    arquivo.write(texto);
    if (arquivo.commit())
        return true;
    if (erro)
        *erro = QStringLiteral("Não foi possível gravar a lista %1: %2")
                    .arg(QDir::toNativeSeparators(caminho), arquivo.errorString());
    return false;
}

bool gravarListas(const QString &pasta, const ListasGeracao &listas, QString *erro)
{
    // Stops at the first list that fails: those before it are already replaced on disk, those
    // after it keep their former content.
    for (ListaLocal lista : kTodas)
        if (!gravarLista(pasta, lista, listas, erro))
            return false;
    return true;
}

bool lerLista(const QString &pasta, ListaLocal lista, ListasGeracao &listas, QString *erro)
{
    // Cleared before the file is looked for, so a missing file leaves no rows of an earlier read
    // behind.
    esvaziar(lista, listas);
    const QString caminho = QDir(pasta).filePath(nomeArquivoLista(lista));
    QFile arquivo(caminho);
    if (!arquivo.exists())
        return true;
    // Rows read before the failure are dropped too: the caller gets a whole list or an empty one,
    // never a part.
    const auto falha = [&](const QString &motivo) {
        esvaziar(lista, listas);
        if (erro)
            *erro = QStringLiteral("Não foi possível ler a lista %1: %2").arg(QDir::toNativeSeparators(caminho), motivo);
        return false;
    };
    if (!arquivo.open(QIODevice::ReadOnly))
        return falha(arquivo.errorString());
    QXmlStreamReader xml(&arquivo);
    // The stored name is compared as well as the root element, so an error list saved under the
    // name of another list is refused instead of being read as rows of blanks.
    if (!xml.readNextStartElement() || xml.name() != QLatin1String("lista")
        || xml.attributes().value(QLatin1String("nome")) != raiz(lista))
        return falha(QStringLiteral("o arquivo não é uma lista %1").arg(raiz(lista)));
    while (xml.readNextStartElement()) {
        if (xml.name() == QLatin1String("linha"))
            acrescentar(lista, listas, xml.attributes());
        // Moves to the end of this row. Without it the next readNextStartElement would meet the
        // row's own end, return false and stop the loop after one row. It also passes over unknown
        // elements with all they contain.
        xml.skipCurrentElement();
    }
    // The loop ends the same way at the closing tag and at broken XML; only this test tells a
    // complete list from a truncated one.
    if (xml.hasError())
        return falha(xml.errorString());
    return true;
}

bool apagarListas(const QString &pasta, QString *erro)
{
    for (ListaLocal lista : {ListaLocal::Entidades, ListaLocal::Oficio, ListaLocal::Erros, ListaLocal::Etiqueta}) {
        QFile arquivo(QDir(pasta).filePath(nomeArquivoLista(lista)));
        // A list that does not exist counts as deleted. The first one that cannot be removed ends
        // the loop, and the later ones stay.
        if (arquivo.exists() && !arquivo.remove()) {
            if (erro)
                *erro = QStringLiteral("Não foi possível apagar a lista %1: %2")
                            .arg(QDir::toNativeSeparators(arquivo.fileName()), arquivo.errorString());
            return false;
        }
    }
    return true;
}

} // namespace legacy
