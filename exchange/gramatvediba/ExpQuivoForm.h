#pragma once
#include "common/data/SesijasVide.h"
#include "exchange/gramatvediba/ExpQuivoDati.h"
#include "platform/ui/Form.h"

#include <functional>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTabWidget;
class TAtlaseAtsk;
struct HorizonPieeja;
struct JumisDarbs;
namespace ui {
class RadioGroup;
}
struct IServisaEpasts;
namespace db {
class Connection;
}

using QuivoSesijasAvots = std::function<SesijasVide()>;

// "Datu eksports uz Finansu Sistēmām": the documents of a period handed to accounting systems. The
// Sorvelt tab writes QuivoExp.xlsx (and its XML form), the Tildes Jumis tab Klienti.xml and Tilde.xml,
// each marking what it wrote; the Zalktis tab Zalktis.xml, the Grāls tab Grals.xml and the 1C tab
// 1C.xml, marking what it wrote; the Horizon tab sends the waybills to the Horizon service, marking each
// one it took, and withdraws them again.
class TExpQuivo : public ui::Form {
public:
    TExpQuivo(QWidget* owner, QuivoSesijasAvots sesija);
    ~TExpQuivo() override;

    QTabWidget* Lappuses = nullptr;
    QWidget *tabSorvelt = nullptr, *tabLursoft = nullptr, *tabTilde = nullptr, *tabZalktis = nullptr,
            *tab1C = nullptr, *tabHorizon = nullptr;
    QGroupBox* LaikaPeriods = nullptr;
    QDateEdit *DatumsNo = nullptr, *DatumsLidz = nullptr;
    QPushButton* shClose = nullptr;
    QProgressBar* ProgressBar1 = nullptr;

    // Sorvelt
    QLineEdit* shQuivoDir = nullptr;
    QPushButton *btQuivoDir = nullptr, *btAtlase = nullptr, *btAtlaseUz = nullptr,
                *btdzestExpPazimi = nullptr, *btQuivoParbaude = nullptr, *btQUIVO = nullptr;
    QCheckBox *chkQuivoSanemsana = nullptr, *chkQuivoApmaksa = nullptr, *chkQuivoPavout = nullptr,
              *chkQuivoAtgr = nullptr, *chkQuivoParv = nullptr, *chkQuivoKlienti = nullptr;
    QGroupBox *grpDalijums = nullptr, *grpReverss = nullptr;
    QCheckBox *chkSorveltDalSanem = nullptr, *chkSorveltDalIzrakst = nullptr, *chkSorveltDalParv = nullptr,
              *chkSorveltDalAtgr = nullptr;
    QCheckBox *chkSorveltRevSanem = nullptr, *chkSorveltRevIzrakst = nullptr, *chkSorveltRevAtgr = nullptr;
    QCheckBox *chkSorveltXML = nullptr, *chkEMail = nullptr;

    // the other tabs' settings
    QLineEdit* edLursoftXMLDir = nullptr;
    QCheckBox *chkGralsXmlSanemsana = nullptr, *chkGralsXmlIzrakst = nullptr;
    QPushButton *btLursoftXMLDir = nullptr, *btLursoftXMLAtlase = nullptr, *btLursoftXMLExport = nullptr;
    QLineEdit *shTILDESJUMISDir = nullptr, *edUzcen_D = nullptr, *edUzcen_K = nullptr, *edPardPVN_D = nullptr,
              *edPardPVN_K = nullptr, *edTildeSummuFiltrs = nullptr, *edTildeDimKods = nullptr,
              *edTildeDimNos = nullptr;
    QCheckBox *chkTildeSummuFiltrs = nullptr, *chkTildeBloket = nullptr, *chkTildeParvBezPardC = nullptr,
              *chkTileApmVeids = nullptr, *chkTildeParvPav = nullptr;
    QCheckBox *chkTildeSanemsana = nullptr, *chkTildeApmaksas = nullptr, *chkTildePavout = nullptr,
              *chkTildeAtgr = nullptr;
    ui::RadioGroup* rdbTildeBlokets = nullptr;
    QPushButton *btTildeDir = nullptr, *btAtlaseTilde = nullptr, *btTildeExp = nullptr;
    QComboBox* TildeISAPMAKSVEIDS = nullptr;
    QLineEdit* edZalktisDir = nullptr;
    QCheckBox *chkZalktisSanemsana = nullptr, *chkZalktisIzrakst = nullptr, *chkZalktisApmaksas = nullptr,
              *chkZalktisAtgr = nullptr, *chkZalktisParv = nullptr;
    QPushButton *btZalktisDir = nullptr, *btZalktisAtlase = nullptr, *btZalktisExport = nullptr;
    QLineEdit* sh1CDir = nullptr;
    QCheckBox *chk1CSanemsana = nullptr, *chk1CPavout = nullptr, *chk1CAtgr = nullptr;
    QPushButton *bt1C_Dir = nullptr, *bt1CAtlase = nullptr, *bt1CExports = nullptr;
    QLineEdit *edHorizonAdrese = nullptr, *edHorizonUserName = nullptr, *edHorizonPasword = nullptr;
    QCheckBox *chkHorizonSanem = nullptr, *chkHorizonIzrakst = nullptr, *chkHorizonAtgr = nullptr,
              *chkHorizonKopaArApmaksam = nullptr;
    QPushButton *btHorizonAtlase = nullptr, *btHorizonExports = nullptr, *btDelHorizonExport = nullptr;

    void btQuivoDirClick();
    void btQUIVOClick();
    void btAtlaseClick();
    void btAtlaseUzClick();
    void btQuivoParbaudeClick();
    void btdzestExpPazimiClick();
    void chkQuivoKlientiClick();
    void chkQuivoApmaksaClick();
    void chkQuivoPavoutClick();
    void chkQuivoParvClick();
    // The Jumis tab: its path picker, its selection and its run.
    void btTildeDirClick();
    void btAtlaseTildeClick();
    void btTildeExpClick();
    // The Zalktis tab: its path picker, its selection and its run.
    void btZalktisDirClick();
    void btZalktisAtlaseClick();
    void btZalktisExportClick();
    // The Grāls tab: its path picker, its department selection and its run.
    void btLursoftXMLDirClick();
    void btLursoftXMLAtlaseClick();
    void btLursoftXMLExportClick();
    // The 1C tab: its path picker, the selection it shares with the Sorvelt tab and its run.
    void bt1C_DirClick();
    void bt1CAtlaseClick();
    void bt1CExportsClick();
    // The Horizon tab: its selection, its run of the ticked kinds and the withdrawal of what was sent.
    // A run with no sender is the main window's timer's: it shows no box (its messages go to the error
    // log) and nothing escapes it. False when a run already goes on (nothing done).
    bool btHorizonExportsClick(QObject* sender);
    void btHorizonAtlaseClick();
    void btDelHorizonExportClick();
    // One run of one document kind (1 receiving, 3 issued, 4 return).
    void ExpHorizon(int veids);
    // Seconds to connect to the service and as many more for its answer; a certificate trusted instead
    // of the system's store (tests set the stand-in's).
    int HorizonSekundes = 60;
    QString HorizonSertifikats;
    // The Jumis tab's options as a run takes them (empty dimension fields get their defaults).
    JumisDarbs JumisIestatijumi();

    // The ticked kinds, the period and the selection as the steps take them.
    QuivoVeidi Veidi() const;
    QuivoAtlase Atlase();
    QuivoIestatijumi Iestatijumi() const;
    void IestatitIestatijumus(const QuivoIestatijumi& i);

    // The mail of the finished workbook; the service mail unless a test sets its own.
    IServisaEpasts* Pasts = nullptr;

protected:
    void activated() override;

private:
    void iespejot();
    HorizonPieeja horizonPieeja() const;
    void aizpilditApmaksuVeidus();
    QuivoSesijasAvots m_sesija;
    // a Horizon run goes on; the one window keeps a second start (the timer's) from overlapping it
    bool m_horizonStrada = false;
    bool m_horizonAutomatiski = false;
    // settings the window keeps without a field of their own
    QString m_bezPvnRegNr, m_zalktisBezPvnRegNr;
};

extern TExpQuivo* ExpQuivo;
// The session the window works for, set once by the application when it registers the window.
void IestatitQuivoSesiju(QuivoSesijasAvots sesija);
// Gets or creates the window (not shown).
TExpQuivo* GetExpQuivo(QWidget* owner);
