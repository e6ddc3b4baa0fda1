-- Demo municipality: São Joaquim do Açude Velho (CE), a fictional town of the
-- Jaguaribe valley, exercise 2023. Every name, document and code in db/demo
-- is invented; CPFs and CNPJs carry valid check digits (db/tools/check_digits.py).
--
-- Budget structure: powers, organs and units. Organ and unit codes have two
-- characters, as the court's layouts write them. A unit's location code
-- (CODLO) is PODER || ORGAO || UNIDADE, the form the asset records build.
-- CODTCE of a unit is its managing-unit court code; the units that head an
-- entity carry the entity's number (01 prefeitura, 02 câmara, 03 health fund,
-- 04 education fund), which is also TABEMPRESA.CODAUDESP.

INSERT INTO TABPODER (PODER, NOME, CODTCE) VALUES ('01', 'Poder Executivo', '01');
INSERT INTO TABPODER (PODER, NOME, CODTCE) VALUES ('02', 'Poder Legislativo', '02');

INSERT INTO TABORGAO (PODER, ORGAO, NOME, CODTCE, DB) VALUES ('02', '01', 'Câmara Municipal', '01', -1);
INSERT INTO TABORGAO (PODER, ORGAO, NOME, CODTCE, DB) VALUES ('01', '02', 'Gabinete do Prefeito', '02', -1);
INSERT INTO TABORGAO (PODER, ORGAO, NOME, CODTCE, DB) VALUES ('01', '03', 'Secretaria de Administração e Finanças', '03', -1);
INSERT INTO TABORGAO (PODER, ORGAO, NOME, CODTCE, DB) VALUES ('01', '04', 'Secretaria de Educação', '04', -1);
INSERT INTO TABORGAO (PODER, ORGAO, NOME, CODTCE, DB) VALUES ('01', '05', 'Secretaria de Saúde', '05', -1);
INSERT INTO TABORGAO (PODER, ORGAO, NOME, CODTCE, DB) VALUES ('01', '06', 'Secretaria do Trabalho e Assistência Social', '06', -1);

-- Law 1.102/2021 is the administrative reform of the new term; the funds and
-- the procurement office have laws of their own.
INSERT INTO TABUNIDADE (PK_TABUNIDADE, PODER, ORGAO, UNIDADE, NOME, CODTCE, CODLO, LEI_NUMERO, DT_LEI, DB)
VALUES (1, '02', '01', '01', 'Câmara Municipal de São Joaquim do Açude Velho', '02', '020101', NULL, NULL, -1);
INSERT INTO TABUNIDADE (PK_TABUNIDADE, PODER, ORGAO, UNIDADE, NOME, CODTCE, CODLO, LEI_NUMERO, DT_LEI, DB)
VALUES (2, '01', '02', '01', 'Gabinete do Prefeito', '01', '010201', 1102, DATE '2021-02-15', -1);
INSERT INTO TABUNIDADE (PK_TABUNIDADE, PODER, ORGAO, UNIDADE, NOME, CODTCE, CODLO, LEI_NUMERO, DT_LEI, DB)
VALUES (3, '01', '02', '02', 'Controladoria e Ouvidoria-Geral do Município', '05', '010202', 1102, DATE '2021-02-15', -1);
INSERT INTO TABUNIDADE (PK_TABUNIDADE, PODER, ORGAO, UNIDADE, NOME, CODTCE, CODLO, LEI_NUMERO, DT_LEI, DB)
VALUES (4, '01', '03', '01', 'Secretaria de Administração e Finanças', '06', '010301', 1102, DATE '2021-02-15', -1);
INSERT INTO TABUNIDADE (PK_TABUNIDADE, PODER, ORGAO, UNIDADE, NOME, CODTCE, CODLO, LEI_NUMERO, DT_LEI, DB)
VALUES (5, '01', '03', '02', 'Central de Licitações e Compras', '07', '010302', 1187, DATE '2022-03-22', -1);
INSERT INTO TABUNIDADE (PK_TABUNIDADE, PODER, ORGAO, UNIDADE, NOME, CODTCE, CODLO, LEI_NUMERO, DT_LEI, DB)
VALUES (6, '01', '03', '03', 'Coordenadoria de Patrimônio e Almoxarifado', '08', '010303', 1187, DATE '2022-03-22', -1);
INSERT INTO TABUNIDADE (PK_TABUNIDADE, PODER, ORGAO, UNIDADE, NOME, CODTCE, CODLO, LEI_NUMERO, DT_LEI, DB)
VALUES (7, '01', '04', '01', 'Secretaria de Educação', '09', '010401', 1102, DATE '2021-02-15', -1);
INSERT INTO TABUNIDADE (PK_TABUNIDADE, PODER, ORGAO, UNIDADE, NOME, CODTCE, CODLO, LEI_NUMERO, DT_LEI, DB)
VALUES (8, '01', '04', '02', 'Fundo Municipal de Educação', '04', '010402', 1130, DATE '2021-06-10', -1);
INSERT INTO TABUNIDADE (PK_TABUNIDADE, PODER, ORGAO, UNIDADE, NOME, CODTCE, CODLO, LEI_NUMERO, DT_LEI, DB)
VALUES (9, '01', '05', '01', 'Fundo Municipal de Saúde', '03', '010501', 1131, DATE '2021-06-10', -1);
INSERT INTO TABUNIDADE (PK_TABUNIDADE, PODER, ORGAO, UNIDADE, NOME, CODTCE, CODLO, LEI_NUMERO, DT_LEI, DB)
VALUES (10, '01', '06', '01', 'Secretaria do Trabalho e Assistência Social', '10', '010601', NULL, NULL, -1);
