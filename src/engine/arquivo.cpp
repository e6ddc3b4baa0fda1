#include "arquivo.h"

#include "chaves_linhas.h"
#include "conexao_perdida.h"
#include "design_mode.h"
#include "file_sink.h"
#include "funcoes.h"
#include "funcoes_coluna.h"
#include "objeto_ausente.h"
#include "row_reader.h"

#include <QDate>
#include <QDir>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

namespace engine {

QString avisoArquivoAnterior(const QString &fileName)
{
    return QStringLiteral("Aviso - %1 não foi gravado nesta geração: arquivo de geração anterior mantido na pasta").arg(fileName);
}

TArquivo::TArquivo(const RecordType &type, const RunParams &params) : m_type(&type), m_params(params) {}

QString TArquivo::GerarSQL() const
{
    return m_type->layout && m_type->layout->sql ? m_type->layout->sql(m_params) : QString();
}

void TArquivo::progress(const QString &status)
{
    m_status = status;
    if (m_funcProgress)
        m_funcProgress(Prefixo(), codigoNumero(), Titulo(), status);
}

void TArquivo::finding(int coluna, const QString &descricao, const QString &dadosLinha, bool error)
{
    if (error)
        ++m_quantErros;
    if (m_funcError)
        m_funcError(Prefixo(), codigoNumero(), coluna, descricao, dadosLinha);
}

void TArquivo::Gerar(QSqlDatabase db)
{
    progress(QStringLiteral("I"));
    m_linhas.clear();
    m_recNo = 0;
    m_interrompido = false;
    m_conexaoPerdida.clear();
    m_leituraFalhou = false;
    bool &queryFailed = m_leituraFalhou;
    try {
        const QString sql = GerarSQL();
        std::optional<ChavesDasLinhas> chaves;
        if (!sql.trimmed().isEmpty() && m_type->layout) {
            QSqlQuery query(db);
            // Rows are read once, in order: keeping them in the driver too
            // would hold the whole result twice.
            query.setForwardOnly(true);
            if (!query.exec(sql)) {
                // A query that cannot run is an error of the record, not "no
                // data"; a connection gone is no fault of the record's.
                queryFailed = !perdeuConexao(query.lastError().databaseText());
                if (queryFailed)
                    finding(0, QStringLiteral("Erro - ") + shell::falhaDaLeitura(query.lastError().databaseText(), sql),
                            QString());
            } else {
                const LineLayout &layout = m_type->layout->linha;
                ValoresLinha valores(layout, TipoDoc(), MuniCod(), ExercOrc());
                // What is the same for every row is set once; Append sets
                // every other field on each row.
                fixarValoresDaExecucao(valores);
                const std::vector<ColunasDoCampo> colunas = colunasDosCampos(query.record());
                if (layout.chave())
                    chaves.emplace(layout.keyFields(true), camposDaChaveEnviada());
                QList<std::pair<int, QString>> achados;
                // Lines are built while the next rows are fetched; their
                // findings wait for the end of the pass, in line order, as
                // the reports they feed belong to this thread.
                std::vector<std::pair<size_t, QList<std::pair<int, QString>>>> achadosPorLinha;
                // A long record (a year of commitments) must not hold a stop
                // request until its end.
                const FimDoLaco fim = percorrerLinhasAoLado(query, m_pedidoParada, kLinhasEntreParadas, [&](RowReader &row) {
                    ++m_recNo;
                    Append(row, valores, colunas);
                    // The line keeps only its export forms: what the file,
                    // the keys and the findings use.
                    achados.clear();
                    m_linhas.emplace_back(layout, valores.exportar(achados));
                    if (!achados.isEmpty())
                        achadosPorLinha.emplace_back(m_linhas.size() - 1, achados);
                    if (chaves)
                        chaves->acrescentar(m_linhas.back());
                });
                m_interrompido = fim.interrompido;
                const bool perdida = !m_interrompido && perdeuConexao(fim.erro);
                if (!perdida) {
                    for (const auto &[linha, doLinha] : achadosPorLinha)
                        ValidarLinha(doLinha, m_linhas[linha]);
                }
                if (!m_interrompido && !perdida && !fim.erro.isEmpty()) {
                    queryFailed = true;
                    m_linhas.clear();
                    finding(0, QStringLiteral("Erro - ") + fim.erro, QString());
                }
            }
        }
        if (!m_conexaoPerdida.isEmpty()) {
            // Said once by the run, which ends here: none of it is kept.
            m_linhas.clear();
        } else if (m_interrompido) {
            // Half a record is no record: nothing of it is kept or written.
            m_linhas.clear();
            finding(0, QStringLiteral("Erro - Geração interrompida na linha %1: nenhum arquivo deste registro foi gravado.")
                           .arg(m_recNo),
                    QString());
        } else {
            // The rows sent before are read in the run's own transaction:
            // as they stood when the run began, like every row of the run.
            std::optional<Enviados> enviados;
            if (chaves && !m_linhas.empty())
                enviados = BuscarDadosEnviados(db);
            if (chaves && !(enviados && perdeuConexao(enviados->falha))) {
                ValidarPadroes(*chaves);
                if (enviados)
                    ValidarDadosJaEnviados(std::move(*enviados), *chaves);
            }
        }
    } catch (const std::exception &e) {
        mostrarExcecao(QString::fromUtf8(e.what()));
    }

    if (!m_conexaoPerdida.isEmpty())
        // Not generated: nothing is known about its data.
        progress(QStringLiteral("A"));
    else if (queryFailed || m_interrompido)
        progress(QStringLiteral("E"));
    else if (m_linhas.empty())
        progress(QStringLiteral("0"));
    else if (m_quantErros >= 1)
        progress(QStringLiteral("E"));
    else if (m_quantAdvert > 0)
        progress(QStringLiteral("A"));
    else
        progress(QStringLiteral("S"));
}

std::vector<TArquivo::ColunasDoCampo> TArquivo::colunasDosCampos(const QSqlRecord &nomes) const
{
    // Found as the row reader finds a column by its name.
    RowReader row(nomes);
    std::vector<ColunasDoCampo> out;
    for (const Field &f : m_type->layout->linha.fields()) {
        ColunasDoCampo c;
        if (!f.source.column.isEmpty())
            c.coluna = row.indice(f.source.column);
        if (f.source.kind == FieldSource::Kind::Cheque)
            c.extra = row.indice(f.source.extra);
        out.push_back(c);
    }
    return out;
}

void TArquivo::fixarValoresDaExecucao(ValoresLinha &linha) const
{
    using K = FieldSource::Kind;
    const QList<Field> &fields = m_type->layout->linha.fields();
    for (int i = 0; i < fields.size(); ++i) {
        const FieldSource &s = fields[i].source;
        switch (s.kind) {
        case K::RefDoc: linha.setValue(i, GetRefDoc()); break;
        case K::Mes: linha.setValue(i, GetMes()); break;
        case K::Ano: linha.setValue(i, GetAno()); break;
        case K::ExercOrc: linha.setValue(i, GetExercOrc()); break;
        case K::TipoBalancete: linha.setValue(i, m_params.tipoBalancete); break;
        case K::Constant: linha.setValue(i, s.extra); break;
        default: break;
        }
    }
}

void TArquivo::Append(RowReader &row, ValoresLinha &linha, const std::vector<ColunasDoCampo> &colunas)
{
    using K = FieldSource::Kind;
    const QList<Field> &fields = m_type->layout->linha.fields();
    for (int i = 0; i < fields.size(); ++i) {
        const FieldSource &s = fields[i].source;
        const int c = colunas[size_t(i)].coluna;
        QString &v = linha.valorEmEscrita(i);
        switch (s.kind) {
        case K::NotSet:
        case K::Base:
        case K::RefDoc:
        case K::Mes:
        case K::Ano:
        case K::ExercOrc:
        case K::TipoBalancete:
        case K::Constant: continue; // the same on every row: set once
        case K::String: coluna::texto(row.texto(c, m_guarda), s.width, s.fill, v); break;
        case K::StringLimpo: coluna::textoLimpo(row.texto(c, m_guarda), s.extra, s.width, s.fill, v); break;
        case K::Custom: v = s.custom(row); break;
        // Plain ASCII (digits, signs, points, a colon): nothing a single
        // byte lacks.
        case K::Number: coluna::numero(row.texto(c, m_guarda), s.width, v); continue;
        case K::NumberDireita: coluna::numeroDireita(row.texto(c, m_guarda), s.width, v); continue;
        case K::Double: coluna::decimal(row.valor(c), s.width, v); continue;
        case K::DateTime: coluna::data(row.valor(c), s.width, v); continue;
        case K::Hours: coluna::horas(row.texto(c, m_guarda), v); continue;
        case K::Cheque: {
            QString guardaTipo;
            coluna::cheque(row.texto(c, m_guarda), row.texto(colunas[size_t(i)].extra, guardaTipo), s.width, v);
            continue;
        }
        case K::NumRow: v = GetNumRow(s.width); continue;
        case K::CountInSame: contarIguais(row.texto(c, m_guarda), s.width, v); continue;
        }
        linha.fixarValor(i);
    }
}

void TArquivo::ValidarLinha(const QList<std::pair<int, QString>> &achados, const TLinha &linha)
{
    const QString dados = linha.dadosLinha();
    for (const auto &[coluna, message] : achados) {
        if (message.contains(QLatin1String("Erro - ")))
            finding(coluna, message, dados);
        else if (message.contains(QLatin1String("Aviso - "))) {
            ++m_quantAdvert;
            finding(coluna, message, dados, false);
        }
    }
}

void TArquivo::ValidarPadroes(const ChavesDasLinhas &chaves)
{
    for (const auto &[linha, primeira] : chaves.repetidas())
        finding(0, QStringLiteral("Erro - Linha %1 duplicada com a linha %2").arg(linha).arg(primeira), QString());
}

bool TArquivo::perdeuConexao(const QString &textoDoBanco)
{
    if (!platform::conexaoPerdida(textoDoBanco))
        return false;
    if (m_conexaoPerdida.isEmpty())
        m_conexaoPerdida = textoDoBanco;
    m_linhas.clear();
    return true;
}

void TArquivo::ValidarDadosJaEnviados(Enviados enviados, const ChavesDasLinhas &chaves)
{
    if (m_linhas.empty())
        return;
    const bool mensal = m_type->mensal();
    if (!enviados.falha.isEmpty()) {
        // A check that could not run must not pass for "nothing sent before".
        finding(0,
                QStringLiteral("Erro - Não foi possível comparar com as linhas já enviadas (%1): %2")
                    .arg(m_type->tabelaHistorico(), enviados.falha),
                QString());
    }
    QSet<QByteArray> &sent = enviados.chaves;
    sent.reserve(sent.size() + qsizetype(m_linhas.size()));

    std::vector<TLinha> kept;
    kept.reserve(m_linhas.size());
    for (size_t n = 0; n < m_linhas.size(); ++n) {
        TLinha &linha = m_linhas[n];
        // Inserted when new: one look-up a line.
        const qsizetype antes = sent.size();
        sent.insert(chaves.chaveEnviada(n));
        if (sent.size() != antes) {
            kept.push_back(std::move(linha));
        } else if (mensal) {
            finding(0, QStringLiteral("Erro - Linha %1 Já Existente no banco").arg(n + 1), linha.dadosLinha());
            kept.push_back(std::move(linha));
        }
        // Already sent in an earlier month: left out of the file silently.
    }
    m_linhas = std::move(kept);
}

QList<int> TArquivo::camposDaChaveEnviada() const
{
    return m_type->layout->linha.keyFields(m_type->mensal());
}

TArquivo::Enviados TArquivo::BuscarDadosEnviados(QSqlDatabase db) const
{
    const QList<int> keyFields = camposDaChaveEnviada();
    Enviados out;
    QSet<QByteArray> &keys = out.chaves;
    const QString table = m_type->tabelaHistorico();
    const LineLayout &layout = m_type->layout->linha;
    const auto falhou = [&](const QString &reason) {
        mostrarExcecao(table + QStringLiteral("\r\n") + reason);
        out.falha = reason;
        keys.clear();
        return out;
    };

    // The table must have a column for every field of the layout, or none of
    // its rows take part. A database that never had anything sent has no
    // table at all: that alone is no failure.
    QSqlQuery probe(db);
    if (!probe.exec(QStringLiteral("SELECT * FROM ") + table + QStringLiteral(" WHERE 1 = 0"))) {
        const QSqlError error = probe.lastError();
        if (error.nativeErrorCode() == QLatin1String("-204")) {
            mostrarExcecao(table + QStringLiteral("\r\n") + error.text());
            return out;
        }
        return falhou(error.databaseText());
    }
    const QSqlRecord columns = probe.record();
    for (int i : layout.exported()) {
        if (columns.indexOf(layout.fields().at(i).name.toUpper()) < 0)
            return falhou(QStringLiteral("Campo não encontrado: ") + layout.fields().at(i).name.toUpper());
    }
    probe.finish();

    // Only the key columns are read (the table holds every month sent); a
    // monthly record compares with the rows sent for the same month only.
    // The record number, municipality and exercise are the run's, whatever
    // the table holds: rows imported under another municipality code still
    // count as sent.
    const QList<int> &exported = layout.exported();
    QStringList keyColumns;
    QList<int> columnOf; // per key field: its column in the query, or -1 for the run's value
    QList<QString> runValue;
    for (int p : keyFields) {
        const Field &f = layout.fields().at(exported.at(p));
        if (f.source.kind == FieldSource::Kind::Base) {
            columnOf << -1;
            runValue << f.validacao->Exportar(valorDaExecucao(f.name));
        } else {
            columnOf << int(keyColumns.size());
            runValue << QString();
            keyColumns << f.name.toUpper();
        }
    }
    if (keyColumns.isEmpty())
        keyColumns << QStringLiteral("MES_REF");
    const bool mensal = m_type->mensal();
    QSqlQuery query(db);
    query.setForwardOnly(true);
    bool ok = query.prepare(QStringLiteral("SELECT ") + keyColumns.join(QStringLiteral(", ")) + QStringLiteral(" FROM ")
                            + table + (mensal ? QStringLiteral(" WHERE MES_REF = ?") : QString()));
    if (ok && mensal)
        query.addBindValue(m_params.dataIni.mid(3, 2));
    if (!ok || !query.exec())
        return falhou(query.lastError().databaseText());
    QList<QByteArray> runBytes;
    QList<const TValidacao *> validacaoDe;
    for (int k = 0; k < keyFields.size(); ++k) {
        runBytes << runValue[k].toUtf8();
        validacaoDe << &*layout.fields().at(exported[keyFields[k]]).validacao;
    }
    // The rows sent before are seldom fewer than the record's lines, which
    // join them in the set later: room for those at once spares the set
    // growing step by step.
    keys.reserve(2 * qsizetype(m_linhas.size()));
    // Put together in one buffer kept from row to row, the keys are kept
    // side by side: no allocation a row.
    QByteArray key;
    BlocoBytes guardadas;
    while (query.next()) {
        key.resize(0);
        for (int k = 0; k < keyFields.size(); ++k) {
            if (k)
                key += ',';
            if (columnOf[k] < 0) {
                key += runBytes[k];
                continue;
            }
            // What the import stored is mostly the export form already
            // (without quotes): then its bytes are the key's, with no second
            // export of the value, nor a copy of its text.
            const QVariant valor = query.value(columnOf[k]);
            QString convertido;
            QStringView stored;
            if (valor.metaType() == QMetaType::fromType<QString>()) {
                stored = *static_cast<const QString *>(valor.constData());
            } else {
                convertido = valor.toString();
                stored = convertido;
            }
            stored = stored.trimmed();
            if (!validacaoDe[k]->ExportarDireto(stored, key))
                key += validacaoDe[k]->Exportar(stored.toString()).toUtf8();
        }
        for (char &c : key)
            if (c >= 'a' && c <= 'z')
                c = char(c - 32);
        keys.insert(guardadas.guardar(key));
    }
    if (query.lastError().isValid())
        return falhou(query.lastError().databaseText());
    return out;
}

QString TArquivo::valorDaExecucao(const QString &campoBase) const
{
    if (campoBase == QLatin1String("TipoDoc"))
        return TipoDoc();
    if (campoBase == QLatin1String("MuniCod"))
        return MuniCod();
    if (campoBase == QLatin1String("ExercOrc"))
        return ExercOrc();
    return QString();
}

QString TArquivo::GetFileName() const
{
    return Sufixo().toUpper() + ExercOrc().left(4) + m_params.dataIni.mid(3, 2) + QLatin1Char('.') + Prefixo().toUpper();
}

bool TArquivo::Exportar(const QString &path)
{
    m_gravou = false;
    if (m_linhas.empty() || m_interrompido) {
        avisarArquivoAnterior(path);
        return true;
    }
    const QString fileName = QDir(path).filePath(GetFileName());
    platform::FileSink file(fileName);
    for (size_t i = 0; file.ok() && i < m_linhas.size(); ++i) {
        if (i % kLinhasEntreParadas == 0 && i > 0 && pararAgora()) {
            // Asked to stop half-way: the temporary file goes, the final
            // name keeps whatever it held.
            file.cancel(QStringLiteral("gravação interrompida"));
            break;
        }
        file.write(m_linhas[i].texto());
        file.write("\r\n", 2);
    }
    if (file.commit()) {
        m_gravou = true;
        return true;
    }
    finding(0,
            QStringLiteral("Erro - Não foi possível gravar o arquivo %1: %2")
                .arg(QDir::toNativeSeparators(fileName), file.errorString()),
            QString());
    progress(QStringLiteral("E"));
    avisarArquivoAnterior(path);
    return false;
}

void TArquivo::avisarArquivoAnterior(const QString &path)
{
    // Looked up without letter case (as name filters match): the folder may
    // have come from another system.
    if (path.trimmed().isEmpty())
        return;
    for (const QString &f : QDir(path).entryList(QStringList{GetFileName()}, QDir::Files)) {
        ++m_quantAdvert;
        finding(0, avisoArquivoAnterior(f), QString(), false);
    }
}

double TArquivo::SomarColuna(const QString &coluna) const
{
    if (!m_type->layout)
        return 0;
    const LineLayout &layout = m_type->layout->linha;
    const int i = layout.indexOf(coluna);
    if (i < 0 || !layout.fields().at(i).validacao || layout.fields().at(i).validacao->Tipo() != TTipoValidacao::tvDecimal)
        return 0;
    const int position = layout.exportedPosition(i);
    double sum = 0;
    for (const TLinha &linha : m_linhas) {
        bool ok = false;
        const double v = linha.campo(position).toDouble(&ok);
        if (ok)
            sum += v;
    }
    return sum;
}

// --- column functions -------------------------------------------------------

// A column's value as text is a NULL as the empty text: Qt gives a NULL
// number as a null variant whose text is "0", which would pass a missing
// number (a document, a code) as the number 0.

QString TArquivo::SQLString(RowReader &row, const QString &column, int width, QChar fill) const
{
    QString guarda, v;
    coluna::texto(row.texto(row.indice(column), guarda), width, fill, v);
    return v;
}

QString TArquivo::SQLStringLimpo(RowReader &row, const QString &column, const QString &allowed, int width, QChar fill) const
{
    QString guarda, v;
    coluna::textoLimpo(row.texto(row.indice(column), guarda), allowed, width, fill, v);
    return v;
}

QString TArquivo::SQLNumber(RowReader &row, const QString &column, int width) const
{
    QString guarda, v;
    coluna::numero(row.texto(row.indice(column), guarda), width, v);
    return v;
}

QString TArquivo::SQLNumberDireita(RowReader &row, const QString &column, int width) const
{
    QString guarda, v;
    coluna::numeroDireita(row.texto(row.indice(column), guarda), width, v);
    return v;
}

QString TArquivo::SQLDouble(RowReader &row, const QString &column, int decimals) const
{
    QString v;
    coluna::decimal(row.value(column), decimals, v);
    return v;
}

QString TArquivo::SQLDateTime(RowReader &row, const QString &column, int width) const
{
    QString v;
    coluna::data(row.value(column), width, v);
    return v;
}

QString TArquivo::SQLHours(RowReader &row, const QString &column) const
{
    QString guarda, v;
    coluna::horas(row.texto(row.indice(column), guarda), v);
    return v;
}

QString TArquivo::SQLCheque(RowReader &row, const QString &column, const QString &typeColumn, int width) const
{
    QString guarda, guardaTipo, v;
    coluna::cheque(row.texto(row.indice(column), guarda), row.texto(row.indice(typeColumn), guardaTipo), width, v);
    return v;
}

QString TArquivo::GetRefDoc() const { return ExercOrc().left(4) + m_params.dataIni.mid(3, 2); }
QString TArquivo::GetMes() const { return QString::number(m_params.dataIni.mid(3, 2).toInt()); }
QString TArquivo::GetAno() const { return QString::number(m_params.dataIni.mid(6, 4).toInt()); }
QString TArquivo::GetExercOrc() const { return GetAno() + QStringLiteral("00"); }

QString TArquivo::GetNumRow(int width) const
{
    QString v = QString::number(m_recNo);
    if (width > 0)
        CompletaZeros(v, width);
    return v;
}

QString TArquivo::GetCountInSame(RowReader &row, const QString &column, int width)
{
    QString guarda, v;
    contarIguais(row.texto(row.indice(column), guarda), width, v);
    return v;
}

void TArquivo::contarIguais(QStringView valor, int width, QString &v)
{
    if (valor == m_sameValue) {
        ++m_countSame;
    } else {
        m_countSame = 1;
        m_sameValue = valor.toString(); // its own copy: the row's text goes with the row
    }
    v = QString::number(m_countSame);
    if (width > 0)
        CompletaZeros(v, width);
}

} // namespace engine
