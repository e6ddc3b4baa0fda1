#include "importacao.h"

#include "ansi_codec.h"
#include "app_errors.h"
#include "historico.h"
#include "registry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringDecoder>

namespace engine {

namespace {

shell::UserMessage mensagem(const QString &texto)
{
    return {QStringLiteral("Atenção"), texto, shell::MessageIcon::Information};
}

/// "01" to "12" only: the month comes from the file name, not from its lines.
bool mesValido(const QString &mes)
{
    if (mes.size() != 2 || !mes[0].isDigit() || !mes[1].isDigit())
        return false;
    const int m = mes.toInt();
    return m >= 1 && m <= 12;
}

/// The record type of a file (group from its extension, code and number); only
/// one with a layout has a history table.
const RecordType *tipoDoArquivo(const QString &grupo, const QString &codigo, const QString &numero)
{
    for (const RecordType &t : registro())
        if (t.grupo == grupo && t.codigo == codigo && t.numero == numero)
            return t.layout ? &t : nullptr;
    return nullptr;
}

} // namespace

ImportadorArquivos::ImportadorArquivos(QSqlDatabase db, const QString &exercicio)
    : m_db(std::move(db)), m_exercicio(exercicio.trimmed().left(4))
{
}

const QMap<QString, QString> &ImportadorArquivos::tabelaCodigos()
{
    static const QMap<QString, QString> codigos = {
        {"GE", "101"}, {"OR", "103"}, {"UO", "104"}, {"CB", "106"}, {"XC", "107"}, {"UG", "108"}, {"OD", "109"},
        {"RE", "201"}, {"BR", "301"}, {"BD", "302"}, {"RX", "303"}, {"DX", "304"}, {"BC", "305"}, {"BB", "306"},
        {"BE", "307"}, {"BA", "308"}, {"TR", "401"}, {"AT", "402"}, {"TX", "403"}, {"AX", "404"}, {"LI", "501"},
        {"PE", "502"}, {"CL", "503"}, {"MC", "504"}, {"LT", "505"}, {"TL", "506"}, {"DL", "507"}, {"CO", "511"},
        {"CT", "513"}, {"PC", "531"}, {"PP", "532"}, {"CC", "533"}, {"MS", "534"}, {"OC", "535"}, {"DC", "536"},
        {"PS", "537"}, {"NE", "601"}, {"LQ", "612"}, {"NF", "602"}, {"IF", "603"}, {"NP", "604"}, {"PF", "613"},
        {"CP", "605"}, {"AE", "606"}, {"EF", "607"}, {"DP", "609"}, {"EL", "610"}, {"EG", "611"}, {"XD", "614"},
        {"XE", "615"}, {"TF", "807"}, {"DA", "805"}, {"AP", "951"}, {"DS", "952"}, {"RA", "953"}, {"IR", "954"},
        {"ER", "955"}, {"CR", "956"}, {"SR", "957"}, {"FP", "958"}, {"AF", "959"}, {"RC", "999"},
    };
    return codigos;
}

QString ImportadorArquivos::decodificar(const QByteArray &bytes)
{
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return QString::fromUtf8(bytes.mid(3));
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) {
        QStringDecoder decoder(bytes.startsWith("\xFF\xFE") ? QStringDecoder::Utf16LE : QStringDecoder::Utf16BE);
        return decoder.decode(bytes.mid(2));
    }
    // The files are written as UTF-8; older ones, and ones edited by hand,
    // may be in the Windows code page.
    return platform::ansi::isValidUtf8(bytes) ? QString::fromUtf8(bytes) : platform::ansi::decode(bytes);
}

QStringList ImportadorArquivos::campos(const QString &linha)
{
    // No field can hold a comma or a double quote: the quotes only mark text.
    QStringList out = linha.split(QLatin1Char(','));
    for (QString &c : out)
        c.remove(QLatin1Char('"'));
    return out;
}

ResumoImportacao ImportadorArquivos::importar(const QString &pasta, const Aviso &aviso)
{
    ResumoImportacao resumo;
    const auto avisar = [&aviso](const QString &texto) {
        if (aviso)
            aviso(mensagem(texto));
    };

    const QDir dir(pasta);
    if (pasta.trimmed().isEmpty() || !dir.exists()) {
        avisar(QStringLiteral("O diretório não existe!"));
        return resumo;
    }

    VerificarTabelas(m_db);

    const QFileInfoList arquivos = dir.entryInfoList(QDir::Files | QDir::Hidden, QDir::Name);
    for (const QFileInfo &info : arquivos) {
        const QString arquivo = info.fileName();
        const QString grupo = info.suffix().toUpper().trimmed();
        if (!grupos().contains(grupo, Qt::CaseInsensitive)) {
            resumo.ignorados << arquivo;
            continue;
        }
        const QString nome = info.completeBaseName();
        if (nome.size() != 8) {
            resumo.ignorados << arquivo;
            continue;
        }
        const QString codigo = nome.mid(0, 2).toUpper().trimmed();
        const QString ano = nome.mid(2, 4).toUpper().trimmed();
        const QString mes = nome.mid(6, 2).toUpper().trimmed();
        const QString numero = tabelaCodigos().value(codigo);
        if (numero.isEmpty() || ano != m_exercicio || !mesValido(mes)) {
            resumo.ignorados << arquivo;
            continue;
        }
        const RecordType *type = tipoDoArquivo(grupo, codigo, numero);
        if (!type) {
            avisar(QStringLiteral("Arquivo %1 não importado: o registro %2 do grupo %3 não tem tabela de histórico.")
                       .arg(arquivo, codigo + numero, grupo));
            resumo.ignorados << arquivo;
            continue;
        }

        int linhas = 0;
        switch (importarArquivo(info.filePath(), arquivo, *type, mes, aviso, linhas)) {
        case Resultado::Importado:
            resumo.importados << arquivo;
            resumo.linhasGravadas += linhas;
            break;
        case Resultado::Falha: resumo.falhas << arquivo; break;
        case Resultado::Interromper:
            resumo.falhas << arquivo;
            resumo.interrompida = true;
            return resumo;
        }
    }
    return resumo;
}

ImportadorArquivos::Resultado ImportadorArquivos::importarArquivo(const QString &caminho, const QString &arquivo,
                                                                  const RecordType &type, const QString &mes,
                                                                  const Aviso &aviso, int &linhas)
{
    const auto avisar = [&aviso](const QString &texto) {
        if (aviso)
            aviso(mensagem(texto));
    };
    linhas = 0;

    QFile file(caminho);
    if (!file.open(QIODevice::ReadOnly)) {
        avisar(QStringLiteral("Não foi possível ler o arquivo %1: %2").arg(arquivo, file.errorString()));
        return Resultado::Falha;
    }
    const QString texto = decodificar(file.readAll());
    file.close();

    const QString tabela = type.tabelaHistorico();
    const LineLayout &layout = type.layout->linha;
    QStringList colunas{QStringLiteral("MES_REF")};
    for (int i : layout.exported())
        colunas << layout.fields().at(i).name.toUpper();
    const int quantCampos = int(colunas.size()) - 1;

    // The month's deletion and the file's rows are one transaction.
    if (!m_db.transaction()) {
        avisar(shell::engineMessage(m_db.lastError()));
        return Resultado::Interromper;
    }
    const auto desfazer = [&](const QSqlError &erro, Resultado resultado) {
        avisar(shell::engineMessage(erro));
        m_db.rollback();
        return resultado;
    };

    {
        QSqlQuery apagar(m_db);
        if (!apagar.prepare(QStringLiteral("DELETE FROM ") + tabela + QStringLiteral(" WHERE MES_REF = ?")))
            return desfazer(apagar.lastError(), Resultado::Interromper);
        apagar.addBindValue(mes);
        if (!apagar.exec())
            return desfazer(apagar.lastError(), Resultado::Interromper);
    }
    {
        QSqlQuery abrir(m_db);
        if (!abrir.exec(QStringLiteral("SELECT * FROM ") + tabela + QStringLiteral(" WHERE 1 = 0")))
            return desfazer(abrir.lastError(), Resultado::Interromper);
    }

    // Columns named: a table widened by hand, or with columns in another
    // order, still gets every field in its own column.
    QSqlQuery inserir(m_db);
    QStringList marcas;
    for (int c = 0; c < colunas.size(); ++c)
        marcas << QStringLiteral("?");
    if (!inserir.prepare(QStringLiteral("INSERT INTO ") + tabela + QStringLiteral(" (") + colunas.join(QStringLiteral(", "))
                         + QStringLiteral(") VALUES (") + marcas.join(QStringLiteral(", ")) + QLatin1Char(')')))
        return desfazer(inserir.lastError(), Resultado::Falha);

    bool avisouColunas = false;
    int gravadas = 0;
    const QStringList textoLinhas = texto.split(QLatin1Char('\n'));
    for (QString linha : textoLinhas) {
        if (linha.endsWith(QLatin1Char('\r')))
            linha.chop(1);
        if (linha.trimmed().isEmpty())
            continue;
        const QStringList valores = campos(linha);
        if (valores.size() != quantCampos) {
            if (!avisouColunas) {
                avisouColunas = true;
                avisar(tabela + QStringLiteral(" não importada:\r\nColunas arquivo: ") + QString::number(valores.size())
                       + QStringLiteral("\r\nColunas tabela:  ") + QString::number(quantCampos));
            }
            continue;
        }
        inserir.bindValue(0, mes);
        for (int c = 0; c < quantCampos; ++c)
            inserir.bindValue(c + 1, valores[c]);
        if (!inserir.exec())
            return desfazer(inserir.lastError(), Resultado::Falha);
        ++gravadas;
    }
    inserir.finish();

    if (!m_db.commit())
        return desfazer(m_db.lastError(), Resultado::Falha);
    linhas = gravadas;
    return Resultado::Importado;
}

} // namespace engine
