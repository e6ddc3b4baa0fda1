-- The municipality's entities. TIPO: 1 prefeitura, 2 câmara, 0 managing units (the funds):
-- the generator's "UG" choice runs the entities of type 0.
-- CODLO_TCE is the location of the entity's head unit; CPF_AUTORID and
-- CPF_ORDENA are its current expense authoriser (see TCMCE_GEST).

INSERT INTO TABEMPRESA (EMPRESA, TIPO, NOME, CGC, ENDERECO, BAIRRO, CEP, FONE, FAX, EMAIL_EMPRESA, PODER,
    CODMUNTCE, TIPO_TCE, CODAUDESP, ADM, CODLO_TCE, CPF_AUTORID, CPF_ORDENA, NOME_ORDENA, CODIGO_ORG)
VALUES (1, 1, 'Prefeitura Municipal de São Joaquim do Açude Velho', '07.582.614/0001-78',
    'Rua Coronel Joaquim Gonçalves, 245', 'Centro', '63578-000', '(88)3547-1120', '(88)3547-1121',
    'gabinete@saojoaquimdoacudevelho.ce.gov.br', '01',
    187, 1, 1, 'D', '010201', '457.821.633-05', '457.821.633-05', 'Francisco Aurélio Bezerra Sampaio', NULL);

INSERT INTO TABEMPRESA (EMPRESA, TIPO, NOME, CGC, ENDERECO, BAIRRO, CEP, FONE, FAX, EMAIL_EMPRESA, PODER,
    CODMUNTCE, TIPO_TCE, CODAUDESP, ADM, CODLO_TCE, CPF_AUTORID, CPF_ORDENA, NOME_ORDENA, CODIGO_ORG)
VALUES (2, 2, 'Câmara Municipal de São Joaquim do Açude Velho', '12.469.305/0001-26',
    'Praça Padre Antônio Feitosa, 58', 'Centro', '63578-000', '(88)3547-1305', NULL,
    'camara@saojoaquimdoacudevelho.ce.leg.br', '02',
    187, 2, 2, 'D', '020101', '389.104.273-61', '389.104.273-61', 'Maria do Socorro Alencar Feitosa', NULL);

INSERT INTO TABEMPRESA (EMPRESA, TIPO, NOME, CGC, ENDERECO, BAIRRO, CEP, FONE, FAX, EMAIL_EMPRESA, PODER,
    CODMUNTCE, TIPO_TCE, CODAUDESP, ADM, CODLO_TCE, CPF_AUTORID, CPF_ORDENA, NOME_ORDENA, CODIGO_ORG)
VALUES (3, 0, 'Fundo Municipal de Saúde de São Joaquim do Açude Velho', '11.394.827/0001-43',
    'Rua Doutor Almino Bezerra, 310', 'Alto da Boa Vista', '63578-000', '(88)3547-1410', '(88)3547-1411',
    'saude@saojoaquimdoacudevelho.ce.gov.br', '01',
    187, 3, 3, 'D', '010501', '624.017.353-30', '624.017.353-30', 'Ana Cláudia Morais Tavares', NULL);

INSERT INTO TABEMPRESA (EMPRESA, TIPO, NOME, CGC, ENDERECO, BAIRRO, CEP, FONE, FAX, EMAIL_EMPRESA, PODER,
    CODMUNTCE, TIPO_TCE, CODAUDESP, ADM, CODLO_TCE, CPF_AUTORID, CPF_ORDENA, NOME_ORDENA, CODIGO_ORG)
VALUES (4, 0, 'Fundo Municipal de Educação de São Joaquim do Açude Velho', '18.275.316/0001-51',
    'Avenida Leonel Feitosa, 1020', 'São Francisco', '63578-000', '(88)3547-1522', NULL,
    'educacao@saojoaquimdoacudevelho.ce.gov.br', '01',
    187, 3, 4, 'D', '010402', '708.125.943-04', '708.125.943-04', 'Antônia Lúcia Pereira Nogueira', NULL);
