#pragma once

#include <QStringList>

// Rows entered during the last day of February, for the date-and-time
// columns of both generators, over the demo's entity 1 (keys from 900000):
// two accounts of the finance secretariat's unit (01/03/01) at a bank the
// demo does not use: a movement account opened on 28 February at 14:30 and an
// investment account opened at midnight on 1 March. And a transfer between
// two demo accounts made on 28 February at 14:30.
inline const QStringList kLancamentosNoUltimoDiaComHora = {
    "INSERT INTO DESCON (CONTA, EMPRESA, BANCO, AGENCIA, CONTAC, DTLAN, SALDOINICIAL, BALCO, RECUR, PODERCC, ORGAOCC, "
    "UNIDADECC, ORGAO_TCE, UNIDADE_TCE, COD_RELACIONAMENTO_TCE, DB) VALUES ('90001-7', 1, '237', '4321-0', '90001-7', "
    "TIMESTAMP '2023-02-28 14:30:00', 1500.25, '312107', 'Convênio Creche', '01', '03', '01', '03', '01', 8, -1)",
    "INSERT INTO DESCON (CONTA, EMPRESA, BANCO, AGENCIA, CONTAC, DTLAN, SALDOINICIAL, BALCO, RECUR, PODERCC, ORGAOCC, "
    "UNIDADECC, ORGAO_TCE, UNIDADE_TCE, DB) VALUES ('90002-5', 1, '237', '4321-0', '90002-5', "
    "TIMESTAMP '2023-03-01 00:00:00', 0, '313107', NULL, '01', '03', '01', '03', '01', -1)",
    "INSERT INTO TRANSFERENCIA (NTRANSF, CONTAORIGEM, CONTADESTINO, DTLAN, CHEQN, VALOR, NOME) VALUES "
    "(900001, '23115-X', '45078-1', TIMESTAMP '2023-02-28 14:30:00', NULL, 1234.56, 'Aplicação do saldo do mês')",
};
