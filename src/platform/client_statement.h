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
/// typed in isql. A parameter the statement casts to CHARACTER SET NONE
/// takes its bytes as given instead, with no conversion on the way. No row
/// is fetched (a SELECT is run and its cursor closed).
class ClientStatement {
public:
    explicit ClientStatement(ClientTransaction &transaction);
    ~ClientStatement();

    ClientStatement(const ClientStatement &) = delete;
    ClientStatement &operator=(const ClientStatement &) = delete;

    /// False with error() set when the engine refuses the text.
    bool prepare(const QString &sql);
    int parameterCount() const { return int(m_parameters.size()); }

    /// Parameter `index` (0-based) as text (UTF-8, or the bytes themselves
    /// for a parameter of no character set); a null view gives SQL NULL.
    void setText(int index, QByteArrayView text);
    /// Runs with the parameters set; false with error() set on a refusal,
    /// which the engine has undone as one statement. A value longer than
    /// its parameter takes is refused here, as the engine refuses one too
    /// long for its column.
    bool execute();
    const ClientError &error() const { return m_error; }

private:
    struct Parameter {
        int capacity = 0;            ///< bytes the value may take
        qsizetype offset = 0;        ///< of its length word in m_buffer
        short indicator = 0;
        bool noCharacterSet = false; ///< of CHARACTER SET NONE: bytes as given
        bool tooLong = false;        ///< its value did not fit
    };

    void release();

    ClientTransaction &m_transaction;
    unsigned int m_handle = 0;
    bool m_select = false;
    std::vector<char> m_sqlda;       ///< XSQLDA of the parameters
    std::vector<char> m_buffer;      ///< every parameter's length word and bytes
    std::vector<Parameter> m_parameters;
    int m_tooLongCount = 0;          ///< parameters whose value did not fit
    ClientError m_error;
};

} // namespace platform
