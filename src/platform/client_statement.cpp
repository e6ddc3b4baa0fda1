#include "client_statement.h"

#include <algorithm>
#include <cstring>

#include <ibase.h>

namespace platform {

namespace {

constexpr short kNone = 0; ///< character set id of NONE
constexpr short kUtf8 = 4; ///< character set id of UTF8
/// Room for a value of a column that is not text (a number, a date).
constexpr int kTextoDeOutroTipo = 64;

XSQLDA *sqlda(std::vector<char> &memory) { return reinterpret_cast<XSQLDA *>(memory.data()); }

void allocate(std::vector<char> &memory, int variables)
{
    memory.assign(XSQLDA_LENGTH(std::max(variables, 1)), 0);
    sqlda(memory)->version = SQLDA_VERSION1;
    sqlda(memory)->sqln = short(std::max(variables, 1));
}

/// The engine's refusal of a text longer than its column, in its own words.
ClientError truncationError()
{
    const ISC_STATUS status[] = {isc_arg_gds, isc_arith_except, isc_arg_gds, isc_string_truncation, isc_arg_end};
    return clientError(status);
}

} // namespace

ClientStatement::ClientStatement(ClientTransaction &transaction) : m_transaction(transaction) {}

ClientStatement::~ClientStatement()
{
    release();
}

void ClientStatement::release()
{
    if (!m_handle)
        return;
    ISC_STATUS_ARRAY status{};
    isc_dsql_free_statement(status, &m_handle, DSQL_drop);
    m_handle = 0;
}

bool ClientStatement::prepare(const QString &sql)
{
    release();
    m_parameters.clear();
    m_tooLongCount = 0;
    ISC_STATUS_ARRAY status{};
    isc_dsql_allocate_statement(status, m_transaction.attachmentHandle(), &m_handle);
    if (clientFailed(status)) {
        m_error = clientError(status);
        m_handle = 0;
        return false;
    }
    const QByteArray text = sql.toUtf8();
    isc_dsql_prepare(status, m_transaction.transactionHandle(), &m_handle, 0, text.constData(), SQL_DIALECT_V6, nullptr);
    if (clientFailed(status)) {
        m_error = clientError(status);
        release();
        return false;
    }

    static const char kTypeItem[] = {isc_info_sql_stmt_type};
    char info[16] = {};
    isc_dsql_sql_info(status, &m_handle, sizeof kTypeItem, kTypeItem, sizeof info, info);
    if (!clientFailed(status) && info[0] == isc_info_sql_stmt_type) {
        const short length = short(isc_vax_integer(info + 1, 2));
        m_select = isc_vax_integer(info + 3, length) == isc_info_sql_stmt_select;
    }

    allocate(m_sqlda, 1);
    isc_dsql_describe_bind(status, &m_handle, SQLDA_VERSION1, sqlda(m_sqlda));
    if (!clientFailed(status) && sqlda(m_sqlda)->sqld > sqlda(m_sqlda)->sqln) {
        allocate(m_sqlda, sqlda(m_sqlda)->sqld);
        isc_dsql_describe_bind(status, &m_handle, SQLDA_VERSION1, sqlda(m_sqlda));
    }
    if (clientFailed(status)) {
        m_error = clientError(status);
        release();
        return false;
    }

    // Every parameter becomes text of the attachment's UTF-8, but one cast to
    // no character set, which keeps its bytes. A text column's room is its
    // length in bytes, and a little more: a value cut there still has more
    // characters than the column, so the engine refuses it instead of
    // storing it cut short.
    XSQLDA *da = sqlda(m_sqlda);
    m_parameters.resize(da->sqld);
    qsizetype size = 0;
    for (int i = 0; i < da->sqld; ++i) {
        XSQLVAR &var = da->sqlvar[i];
        const short type = var.sqltype & ~1;
        Parameter &p = m_parameters[i];
        const bool text = type == SQL_TEXT || type == SQL_VARYING;
        const short charset = short(var.sqlsubtype & 0xFF);
        p.noCharacterSet = text && charset == kNone;
        // A column of a one-byte character set may hold letters of up to
        // four bytes each in UTF-8.
        const int bytesPerCharacter = text && charset != kUtf8 && !p.noCharacterSet ? 4 : 1;
        p.capacity = std::min(32765, (text ? int(var.sqllen) * bytesPerCharacter : kTextoDeOutroTipo) + 4);
        p.offset = size;
        size += sizeof(short) + p.capacity;
        size = (size + 1) & ~qsizetype(1);
        var.sqltype = SQL_VARYING | 1;
        var.sqlsubtype = p.noCharacterSet ? kNone : kUtf8;
        var.sqlscale = 0;
        var.sqllen = short(p.capacity);
    }
    m_buffer.assign(size_t(std::max<qsizetype>(size, 1)), 0);
    for (int i = 0; i < da->sqld; ++i) {
        da->sqlvar[i].sqldata = m_buffer.data() + m_parameters[i].offset;
        da->sqlvar[i].sqlind = &m_parameters[i].indicator;
    }
    return true;
}

void ClientStatement::setText(int index, QByteArrayView text)
{
    Parameter &p = m_parameters[size_t(index)];
    if (p.tooLong) {
        p.tooLong = false;
        --m_tooLongCount;
    }
    if (text.isNull()) {
        p.indicator = -1;
        return;
    }
    p.indicator = 0;
    qsizetype length = text.size();
    if (length > p.capacity) {
        // The engine drops blanks past a column's end: a value whose rest
        // is blanks may be cut, any other is refused whole, never stored cut.
        const QByteArrayView rest = text.sliced(p.capacity);
        if (std::any_of(rest.cbegin(), rest.cend(), [](char c) { return c != ' '; })) {
            p.tooLong = true;
            ++m_tooLongCount;
            return;
        }
        length = p.capacity; // a blank starts there: a character's boundary
    }
    char *data = m_buffer.data() + p.offset;
    const short shortLength = short(length);
    std::memcpy(data, &shortLength, sizeof shortLength);
    if (length > 0)
        std::memcpy(data + sizeof(short), text.data(), size_t(length));
}

bool ClientStatement::execute()
{
    if (!m_handle) {
        m_error.message = QStringLiteral("Comando não preparado.");
        return false;
    }
    if (m_tooLongCount > 0) {
        m_error = truncationError();
        return false;
    }
    ISC_STATUS_ARRAY status{};
    isc_dsql_execute(status, m_transaction.transactionHandle(), &m_handle, SQLDA_VERSION1,
                     m_parameters.empty() ? nullptr : sqlda(m_sqlda));
    if (clientFailed(status)) {
        m_error = clientError(status);
        return false;
    }
    if (m_select) {
        isc_dsql_free_statement(status, &m_handle, DSQL_close);
        if (clientFailed(status)) {
            m_error = clientError(status);
            return false;
        }
    }
    return true;
}

} // namespace platform
