/*
 * Checks how conexaoPerdida() tells a lost database connection from other failures by the text of
 * the error. The table holds messages of both kinds, and the second test passes a QSqlError in
 * place of a text.
 */
#include "conexao_perdida.h"

#include <gtest/gtest.h>

namespace {

struct Caso {
    const char *texto;
    bool perdida;
};

TEST(ConexaoPerdida, TellsAGoneAttachmentFromAnyOtherFailure)
{
    // The word shutdown alone is not enough: "Table unknown - SHUTDOWN_LOG" has it in a table's
    // name and must give false.
    const Caso casos[] = {
        {"Error reading data from the connection.", true},
        {"Unable to complete network request to host \"127.0.0.1\". - Failed to establish a connection.", true},
        {"Error writing data to the connection.", true},
        {"connection shutdown", true},
        {"Connection lost to database", true},
        {"database /dados/VORN2023.FDB shutdown", true},
        {"invalid database handle (no active connection)", true},
        // What the data or the statement did wrong is not a lost connection.
        {"violation of PRIMARY or UNIQUE KEY constraint \"PK_X\" on table \"X\"", false},
        {"no permission for SELECT access to TABLE VERSAO", false},
        {"conversion error from string \"a\"", false},
        {"Table unknown - SHUTDOWN_LOG", false},
        {"", false},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(platform::conexaoPerdida(QString::fromUtf8(c.texto)), c.perdida) << c.texto;
}

TEST(ConexaoPerdida, ReadsTheDriversTextAndTheEnginesText)
{
    // The driver's text says nothing of a connection here, so the answer must come from the
    // database text. An empty QSqlError gives false.
    EXPECT_TRUE(platform::conexaoPerdida(
        QSqlError(QStringLiteral("Could not execute statement"), QStringLiteral("Error reading data from the connection."),
                  QSqlError::StatementError, QStringLiteral("-902"))));
    EXPECT_FALSE(platform::conexaoPerdida(QSqlError()));
}

} // namespace
