#pragma once

#include "user_message.h"

#include <QString>
#include <exception>
#include <optional>

namespace shell {

/// Family of an exception as the application-wide translator tells them apart.
enum class ExceptionKind {
    InterBase,       ///< InterBaseError: translated by its status code only
    Database,        ///< DatabaseError: data-set and connection messages
    Convert,         ///< ConvertError
    AccessViolation, ///< a memory fault caught by the platform layer
    Other            ///< anything else (SqlError, std::exception)
};

/// The application-wide translator: the message(s) for an exception that
/// reached the main loop, and whether the main connection is to be reopened.
ErrorOutcome translateException(ExceptionKind kind, const QString &message, qint64 interBaseCode = 0,
                                bool debuggerAttached = false);
/// Classifies a caught exception and translates it.
ErrorOutcome translateException(const std::exception &error, bool debuggerAttached = false);

/// Text of a Firebird status code of the known table; empty for other codes.
QString interBaseCodeText(qint64 code, const QString &message);

/// LF followed by the text from 1-based position `start` up to and including
/// the next double quote, or to the end when there is none.
QString RETORNA(int start, const QString &text);

/// Upper case of the ASCII letters only, as the product compares error texts.
QString upperAscii(const QString &text);

/// Values `Tratar_Erro` reads from the year database; nullopt when reading failed.
struct DescontoParametros {
    QString receitaDetalhe; ///< CONFIG_VORN 'TAVRIN' / 'RECEITA_DETALHE', trimmed
    QString ctaPagDesco;    ///< CONFIG_VORN 'TAVRIN' / 'CTA_PAG_DESCO', trimmed
};
struct BloqueioBanco {
    QString bloqBanco;
    QString bloqNome;
    QString bloqMsg;
};
class TratarErroDatabase {
public:
    virtual ~TratarErroDatabase() = default;
    virtual std::optional<DescontoParametros> descontoParametros() = 0;
    virtual std::optional<BloqueioBanco> bloqueio() = 0;
};

/// Messages of `Tratar_Erro` for a failed post or apply; `db` is asked only
/// when the text calls for it.
ErrorOutcome tratarErroOutcome(const QString &errorText, TratarErroDatabase &db);

/// Support contact shown for a corrupt database (code 335544404); a setting.
void setSupportContact(const QString &name, const QString &email);

} // namespace shell
