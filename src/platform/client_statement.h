#pragma once

#include "client_error.h"
#include "client_transaction.h"

#include <QByteArrayView>
#include <QString>
#include <vector>

namespace platform {

/// One statement prepared once and executed many times in a ClientTransaction,
/// its parameters given as UTF-8 text: the engine converts each to the type
/// of its column and refuses a value that does not fit, as it would a value
/// typed in isql. No row is fetched (a SELECT is run and its cursor closed).
class ClientStatement {
public:
    explicit ClientStatement(ClientTransaction &transaction);
    ~ClientStatement();

    ClientStatement(const ClientStatement &) = delete;
    ClientStatement &operator=(const ClientStatement &) = delete;

    /// False with error() set when the engine refuses the text.
    bool prepare(const QString &sql);
    int parameterCount() const { return int(m_parameters.size()); }

    /// Parameter `index` (0-based) as text; a null view gives SQL NULL.
    void setText(int index, QByteArrayView utf8);
    /// Runs with the parameters set; false with error() set on a refusal,
    /// which the engine has undone as one statement.
    bool execute();
    const ClientError &error() const { return m_error; }

private:
    struct Parameter {
        int capacity = 0;       ///< bytes the value may take
        qsizetype offset = 0;   ///< of its length word in m_buffer
        short indicator = 0;
    };

    void release();

    ClientTransaction &m_transaction;
    unsigned int m_handle = 0;
    bool m_select = false;
    std::vector<char> m_sqlda;       ///< XSQLDA of the parameters
    std::vector<char> m_buffer;      ///< every parameter's length word and bytes
    std::vector<Parameter> m_parameters;
    ClientError m_error;
};

} // namespace platform
