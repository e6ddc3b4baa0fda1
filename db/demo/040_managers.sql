-- Managers. TIPO 1 expense authoriser, 2 assets, 3 procurement; CARGO 02 for
-- the mayor and the council president, 03 for secretaries and fund managers,
-- 30 for coordinators. At most one CARGO 02/03 manager per location at any
-- date. INGRESSO/VINCULO use the codes of the registration screen: E/L
-- elected, N/E commissioned, C/J career servant, C/A career servant in a
-- commissioned post.
--
-- The court asks for the end of every term (GE 101, OD 109): a term still
-- running carries the end of the administration, 31.12.2024, as does the
-- council president's biennium 2023-2024. Every location that pays has a
-- CARGO 02/03 manager on every day of 2023 (NP 604 names who paid).
--
-- Terms starting in January 2023: the council president (2023-2024), the
-- asset coordinator, the new social-assistance secretary and the interim
-- controller, January only (act typed in full, 12 characters where the court
-- takes 10). February: the new controller and the procurement agent. The
-- health fund changed hands on 1 April 2023.

INSERT INTO TCMCE_GEST (PK_TCMCE_GEST, CODIGO, CPF, INGRESSO, VINCULO, NOMEACAO, NUMEXP, DT_INICIO, DT_FIM,
    NOME, CARGO, TIPO, CODLO, DB)
VALUES (1, 1, '457.821.633-05', 'E', 'L', '001/2021', '001/2021', DATE '2021-01-01', DATE '2024-12-31',
    'Francisco Aurélio Bezerra Sampaio', '02', '1', '010201', -1);

INSERT INTO TCMCE_GEST (PK_TCMCE_GEST, CODIGO, CPF, INGRESSO, VINCULO, NOMEACAO, NUMEXP, DT_INICIO, DT_FIM,
    NOME, CARGO, TIPO, CODLO, DB)
VALUES (2, 2, '389.104.273-61', 'E', 'L', '001/2023', '001/2023', DATE '2023-01-01', DATE '2024-12-31',
    'Maria do Socorro Alencar Feitosa', '02', '1', '020101', -1);

INSERT INTO TCMCE_GEST (PK_TCMCE_GEST, CODIGO, CPF, INGRESSO, VINCULO, NOMEACAO, NUMEXP, DT_INICIO, DT_FIM,
    NOME, CARGO, TIPO, CODLO, DB)
VALUES (3, 3, '295.631.083-61', 'N', 'E', '004/2021', '004/2021', DATE '2021-01-01', DATE '2024-12-31',
    'Raimundo Nonato Leite Bastos', '03', '1', '010301', -1);

INSERT INTO TCMCE_GEST (PK_TCMCE_GEST, CODIGO, CPF, INGRESSO, VINCULO, NOMEACAO, NUMEXP, DT_INICIO, DT_FIM,
    NOME, CARGO, TIPO, CODLO, DB)
VALUES (4, 4, '512.390.843-90', 'N', 'E', '007/2021', '007/2021', DATE '2021-01-01', DATE '2023-03-31',
    'José Wellington Cândido Lima', '03', '1', '010501', -1);

INSERT INTO TCMCE_GEST (PK_TCMCE_GEST, CODIGO, CPF, INGRESSO, VINCULO, NOMEACAO, NUMEXP, DT_INICIO, DT_FIM,
    NOME, CARGO, TIPO, CODLO, DB)
VALUES (5, 5, '624.017.353-30', 'N', 'E', '031/2023', '031/2023', DATE '2023-04-01', DATE '2024-12-31',
    'Ana Cláudia Morais Tavares', '03', '1', '010501', -1);

INSERT INTO TCMCE_GEST (PK_TCMCE_GEST, CODIGO, CPF, INGRESSO, VINCULO, NOMEACAO, NUMEXP, DT_INICIO, DT_FIM,
    NOME, CARGO, TIPO, CODLO, DB)
VALUES (6, 6, '708.125.943-04', 'C', 'A', '006/2021', '006/2021', DATE '2021-01-01', DATE '2024-12-31',
    'Antônia Lúcia Pereira Nogueira', '03', '1', '010402', -1);

INSERT INTO TCMCE_GEST (PK_TCMCE_GEST, CODIGO, CPF, INGRESSO, VINCULO, NOMEACAO, NUMEXP, DT_INICIO, DT_FIM,
    NOME, CARGO, TIPO, CODLO, DB)
VALUES (7, 7, '836.204.513-20', 'C', 'J', '002/2023', '002/2023', DATE '2023-01-02', DATE '2024-12-31',
    'Cícero Augusto Brito Araújo', '30', '2', '010303', -1);

INSERT INTO TCMCE_GEST (PK_TCMCE_GEST, CODIGO, CPF, INGRESSO, VINCULO, NOMEACAO, NUMEXP, DT_INICIO, DT_FIM,
    NOME, CARGO, TIPO, CODLO, DB)
VALUES (8, 8, '041.769.283-87', 'C', 'J', '012/2023', '012/2023', DATE '2023-02-01', DATE '2024-12-31',
    'Luana Gonçalves de Macêdo', '03', '3', '010302', -1);

INSERT INTO TCMCE_GEST (PK_TCMCE_GEST, CODIGO, CPF, INGRESSO, VINCULO, NOMEACAO, NUMEXP, DT_INICIO, DT_FIM,
    NOME, CARGO, TIPO, CODLO, DB)
VALUES (9, 9, '158.740.263-71', 'N', 'E', '005/2021', '005/2021', DATE '2021-01-01', DATE '2023-01-06',
    'Francisca Edileuza Rolim Batista', '03', '1', '010601', -1);

INSERT INTO TCMCE_GEST (PK_TCMCE_GEST, CODIGO, CPF, INGRESSO, VINCULO, NOMEACAO, NUMEXP, DT_INICIO, DT_FIM,
    NOME, CARGO, TIPO, CODLO, DB)
VALUES (10, 10, '613.208.473-82', 'N', 'E', '006/2023', '006/2023', DATE '2023-01-09', DATE '2024-12-31',
    'Paulo Roberto Cavalcante Melo', '03', '1', '010601', -1);

INSERT INTO TCMCE_GEST (PK_TCMCE_GEST, CODIGO, CPF, INGRESSO, VINCULO, NOMEACAO, NUMEXP, DT_INICIO, DT_FIM,
    NOME, CARGO, TIPO, CODLO, DB)
VALUES (11, 11, '274.951.363-40', 'C', 'A', '004/2023', 'DEC.004/2023', DATE '2023-01-02', DATE '2023-01-31',
    'Tereza Cristina Lopes Sobreira', '03', '1', '010202', -1);

INSERT INTO TCMCE_GEST (PK_TCMCE_GEST, CODIGO, CPF, INGRESSO, VINCULO, NOMEACAO, NUMEXP, DT_INICIO, DT_FIM,
    NOME, CARGO, TIPO, CODLO, DB)
VALUES (12, 12, '905.362.713-80', 'N', 'E', '011/2023', '011/2023', DATE '2023-02-01', DATE '2024-12-31',
    'Marcos Antônio Feitosa Filho', '03', '1', '010202', -1);

INSERT INTO TCMCE_GEST (PK_TCMCE_GEST, CODIGO, CPF, INGRESSO, VINCULO, NOMEACAO, NUMEXP, DT_INICIO, DT_FIM,
    NOME, CARGO, TIPO, CODLO, DB)
VALUES (13, 13, '372.519.083-60', 'N', 'E', '008/2021', '008/2021', DATE '2021-01-01', DATE '2024-12-31',
    'Joana Darc Siqueira Leitão', '03', '1', '010401', -1);
