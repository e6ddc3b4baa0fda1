#pragma once

#include <QMetaType>
#include <QString>
#include <QVariant>

namespace legacy {

/// The window's controls the generator reaches, in the order of the
/// window's control record (TTELA).
enum class ControleTela {
    PgGeral, TabErros, LabContaErros, ProgTotal, ProgParcial, Status, EdMunicipio, EdEmpresa, CboMesSIM,
    ComboResponsavel, ComboTipoEnvio, CheckConsolidar, EdCaminho, Memo1, BtnGeraArq, BtnEtiqueta, BtnOficio,
    BtnVisualizar, BitParar, CheckCTR, CheckRPP, CheckPAT, CheckCPF, CheckOSE, CheckOUT, CheckCRD, CheckDCD,
    CheckOSC, CheckLCO, CheckDCR, CheckBAL, CheckBAS, CheckORC, LblNome, CheckTOD, ComboXML, CheckBoxXML,
    ComboFiltroErro, ComboTipoBalancete,
};
constexpr int kControlesTela = int(ControleTela::ComboTipoBalancete) + 1;

/// One action on one control ("LABEL"/"ATRIBUIR", "BARRA"/"INC" ...). The
/// generator runs on a thread of its own and never touches a widget: it sends
/// these to the window, which carries them out on its own thread.
struct ComandoTela {
    QString tipo;
    QString acao;
    ControleTela controle = ControleTela::Status;
    QVariant valor;
};

} // namespace legacy

Q_DECLARE_METATYPE(legacy::ComandoTela)
