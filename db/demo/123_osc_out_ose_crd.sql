-- Decrees of January's budget credits and the municipality's public works.
--
-- Credits (group CRD of the older generator): the dotation alterations of
-- January (DESALD, script 070) are made by two decrees under the budget law
-- of 2023, which authorises supplements up to a share of the budget. The
-- accounting product keeps a decree's number alone; the court's field adds
-- the year of the alteration ("002/23").
--
-- Works (OS 901): the works registration of the municipality. ORGAO_OBR is
-- the court's power code followed by the court code of the organ, as the
-- works window fills it. Two works are rendered in January (a school
-- renovation run by the education secretariat and a health post built for
-- the health fund); a road paving was rendered in December 2022 and is not
-- January's. No commitment names a work yet (DESPES.CODOBRA), so the
-- measurements of works (MO 902) have no line in January.
--
-- The per diem of January (DA 805) are in script 060; the federal and state
-- transfers (TF 807) are the ICMS and IPVA receipts of script 070.

UPDATE DESALD SET DECRETO = '002' WHERE DECRETO = '002/2023';
UPDATE DESALD SET DECRETO = '004' WHERE DECRETO = '004/2023';

INSERT INTO CADDECRETO (DECRETO, LEI, DTLEI) VALUES ('002', '1215', DATE '2022-12-15');
INSERT INTO CADDECRETO (DECRETO, LEI, DTLEI) VALUES ('004', '1215', DATE '2022-12-15');

INSERT INTO TCMCE_OBRA (CODIGO_OBR, DATA_INI_OBR, TIPO_OBR, NUMERO_OBR, UNI_ORCAMENTARIA_OBR, DESCRICAO_OBR, TIPO_EXEC_OBR,
    DATA_TERMINO_OBR, VALOR_OBR, REGISTRO_OBR, REG_ENGENHEIRO_OBR, NOME_ENGENHEIRO_OBR, CPF_ENGENHEIRO_OBR,
    DATA_INI_ENGENHEIRO_OBR, CNPJ_EMP_ENGENHEIRO_OBR, NOME_EMP_ENGENHEIRO_OBR, REG_EMP_OBR, FONE_EMP_OBR, ENDERECO_EMP_OBR,
    CEP_EMP_OBR, CIDADE_EMP_OBR, UF_EMP_OBR, ORGAO_OBR, DATA_PRESTACAO_OBR, DATA_CAD_OBR, DATA_CONCLUSAO_OBR,
    DATA_RECEBIMENTO_OBR, PATRIMONIO_OBR, ENDERECO_OBR, CATEGORIA_OBR, FONTE_OBR, SITUACAO_OBR)
VALUES (9, DATE '2022-06-06', 'O', 9, 1,
    'Pavimentação em pedra tosca da Rua Santa Luzia e da Travessa do Açude, com drenagem superficial', 'I',
    DATE '2022-11-30', 318904.12, 'ART CE20220412763', 'CE-284710', 'Paulo Henrique Bezerra Lins', '56320481790',
    DATE '2022-06-06', '28.746.193/0001-43', 'Construtora Vale do Jaguaribe Ltda', 'CE-0041873', '8835472210',
    'Rua Tenente Amauri, 1180 - Centro', '63900000', 'Quixadá', 'CE', '0103', DATE '2022-12-20', DATE '2022-05-30',
    DATE '2022-11-30', DATE '2022-12-12', 'S', 'Rua Santa Luzia e Travessa do Açude - Centro', '1', '1', '3');
INSERT INTO TCMCE_OBRA (CODIGO_OBR, DATA_INI_OBR, TIPO_OBR, NUMERO_OBR, UNI_ORCAMENTARIA_OBR, DESCRICAO_OBR, TIPO_EXEC_OBR,
    DATA_TERMINO_OBR, VALOR_OBR, REGISTRO_OBR, REG_ENGENHEIRO_OBR, NOME_ENGENHEIRO_OBR, CPF_ENGENHEIRO_OBR,
    DATA_INI_ENGENHEIRO_OBR, CNPJ_EMP_ENGENHEIRO_OBR, NOME_EMP_ENGENHEIRO_OBR, REG_EMP_OBR, FONE_EMP_OBR, ENDERECO_EMP_OBR,
    CEP_EMP_OBR, CIDADE_EMP_OBR, UF_EMP_OBR, ORGAO_OBR, DATA_PRESTACAO_OBR, DATA_CAD_OBR, DATA_CONCLUSAO_OBR,
    DATA_RECEBIMENTO_OBR, PATRIMONIO_OBR, ENDERECO_OBR, CATEGORIA_OBR, FONTE_OBR, SITUACAO_OBR)
VALUES (12, DATE '2022-11-07', 'O', 12, 1,
    'Reforma e ampliação da Escola de Ensino Fundamental José Leite Sampaio, com construção de duas salas de aula e quadra coberta', 'I',
    DATE '2023-05-31', 486320.75, 'ART CE20221108541', 'CE-318274', 'Regina Célia Morais Andrade', '60491835205',
    DATE '2022-11-07', '33.917.528/0001-89', 'Sertão Engenharia e Construções Ltda', 'CE-0052260', '8835241875',
    'Avenida Plácido Castelo, 640 - Planalto Universitário', '63900000', 'Quixadá', 'CE', '0104', DATE '2023-01-31',
    DATE '2022-10-28', NULL, NULL, 'S', 'Rua Padre Cícero, 480 - Centro', '1', '1', '1');
INSERT INTO TCMCE_OBRA (CODIGO_OBR, DATA_INI_OBR, TIPO_OBR, NUMERO_OBR, UNI_ORCAMENTARIA_OBR, DESCRICAO_OBR, TIPO_EXEC_OBR,
    DATA_TERMINO_OBR, VALOR_OBR, REGISTRO_OBR, REG_ENGENHEIRO_OBR, NOME_ENGENHEIRO_OBR, CPF_ENGENHEIRO_OBR,
    DATA_INI_ENGENHEIRO_OBR, CNPJ_EMP_ENGENHEIRO_OBR, NOME_EMP_ENGENHEIRO_OBR, REG_EMP_OBR, FONE_EMP_OBR, ENDERECO_EMP_OBR,
    CEP_EMP_OBR, CIDADE_EMP_OBR, UF_EMP_OBR, ORGAO_OBR, DATA_PRESTACAO_OBR, DATA_CAD_OBR, DATA_CONCLUSAO_OBR,
    DATA_RECEBIMENTO_OBR, PATRIMONIO_OBR, ENDERECO_OBR, CATEGORIA_OBR, FONTE_OBR, SITUACAO_OBR)
VALUES (15, DATE '2023-01-09', 'O', 15, 1,
    'Construção de Unidade Básica de Saúde porte I no distrito de Baixio das Pedras', 'I',
    DATE '2023-09-30', 1124870.40, 'ART CE20230102298', 'CE-402155', 'Marcos Antônio Teixeira Rolim', '27158304671',
    DATE '2023-01-09', '19.406.285/0001-93', 'Rolim Teixeira Engenharia Eireli', 'CE-0060917', '8835473390',
    'Rua José de Alencar, 215 - São Francisco', '63578000', 'São Joaquim do Açude Velho', 'CE', '0105', DATE '2023-01-31',
    DATE '2023-01-04', NULL, NULL, 'S', 'Sítio Baixio das Pedras, s/n - Zona Rural', '1', '2', '1');
