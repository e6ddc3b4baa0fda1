-- Public works and engineering services kept by the works screen (OS 901,
-- MO 902): the reform of a municipal school under the education secretariat
-- and a health post built by a contractor for the health secretariat.
-- ORGAO_OBR holds the budget unit's court codes, power first (01 executive)
-- then the unit. No commitment names these works yet (DESPES.CODOBRA).
--
-- The per-diem travel data (TCMCE_DIARIA) are in 060_per_diem_responsible.sql
-- beside the liquidations they describe.

INSERT INTO TCMCE_OBRA (CODIGO_OBR, DATA_INI_OBR, TIPO_OBR, NUMERO_OBR, UNI_ORCAMENTARIA_OBR, DESCRICAO_OBR, TIPO_EXEC_OBR,
    DATA_TERMINO_OBR, VALOR_OBR, REGISTRO_OBR, REG_ENGENHEIRO_OBR, NOME_ENGENHEIRO_OBR, CPF_ENGENHEIRO_OBR,
    DATA_INI_ENGENHEIRO_OBR, CNPJ_EMP_ENGENHEIRO_OBR, NOME_EMP_ENGENHEIRO_OBR, REG_EMP_OBR, FONE_EMP_OBR, ENDERECO_EMP_OBR,
    CEP_EMP_OBR, CIDADE_EMP_OBR, UF_EMP_OBR, ORGAO_OBR, DATA_PRESTACAO_OBR, DATA_CAD_OBR, PATRIMONIO_OBR, ENDERECO_OBR,
    CATEGORIA_OBR, FONTE_OBR, DATA_CONCLUSAO_OBR, DATA_RECEBIMENTO_OBR, SITUACAO_OBR)
VALUES (1, DATE '2023-01-09', 'O', 1, 1,
    'Reforma e ampliação da Escola Municipal de Ensino Fundamental José Bezerra de Menezes, com construção de duas salas de aula, quadra coberta e adequação de acessibilidade.',
    'D', DATE '2023-06-30', 385420.75, 'ART 0620230011452', '061987452-3', 'Paulo Henrique Sampaio Macedo', '60418237504',
    DATE '2023-01-02', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, '0104', DATE '2023-01-31', DATE '2023-01-05', 'S',
    'Rua Vereador Joaquim Alencar, s/n - Centro', 'EDUCACAO', '1500000000', NULL, NULL, 'ANDAMENTO');
INSERT INTO TCMCE_OBRA (CODIGO_OBR, DATA_INI_OBR, TIPO_OBR, NUMERO_OBR, UNI_ORCAMENTARIA_OBR, DESCRICAO_OBR, TIPO_EXEC_OBR,
    DATA_TERMINO_OBR, VALOR_OBR, REGISTRO_OBR, REG_ENGENHEIRO_OBR, NOME_ENGENHEIRO_OBR, CPF_ENGENHEIRO_OBR,
    DATA_INI_ENGENHEIRO_OBR, CNPJ_EMP_ENGENHEIRO_OBR, NOME_EMP_ENGENHEIRO_OBR, REG_EMP_OBR, FONE_EMP_OBR, ENDERECO_EMP_OBR,
    CEP_EMP_OBR, CIDADE_EMP_OBR, UF_EMP_OBR, ORGAO_OBR, DATA_PRESTACAO_OBR, DATA_CAD_OBR, PATRIMONIO_OBR, ENDERECO_OBR,
    CATEGORIA_OBR, FONTE_OBR, DATA_CONCLUSAO_OBR, DATA_RECEBIMENTO_OBR, SITUACAO_OBR)
VALUES (2, DATE '2023-01-16', 'O', 2, 1,
    'Construção de Unidade Básica de Saúde porte I no Sítio Baixio das Pedras, conforme projeto padrão do Ministério da Saúde.',
    'I', DATE '2023-10-16', 912350.00, 'ART 0620230013107', '060874125-0', 'Luciana Bezerra Tavares', '48127305362',
    DATE '2023-01-10', '18452963000140', 'Construtora Cariri Engenharia Ltda', 'CE-0041587', '8835231478',
    'Avenida Padre Cícero, 2140 - Triângulo', '63041140', 'Juazeiro do Norte', 'CE', '0105', DATE '2023-01-31',
    DATE '2023-01-12', 'S', 'Sítio Baixio das Pedras, s/n - Zona Rural', 'SAUDE', '1600000000', NULL, NULL, 'ANDAMENTO');
