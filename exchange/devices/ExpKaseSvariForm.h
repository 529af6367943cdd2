#pragma once
#include "common/data/SesijasVide.h"
#include "exchange/devices/IericuPreces.h"
#include "platform/ui/Form.h"

#include <QDateTime>
#include <QHash>
#include <array>
#include <functional>
#include <vector>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
namespace db {
class Connection;
}
namespace ui {
class RadioGroup;
}
struct IericesDarbs;
struct SvaruOpcijas;
struct PosNodalas;
struct PosPass;
class TAtlaseAtsk;

// "Datu eksports": the goods whose data or prices changed in a period sent with their prices to the
// firm's cash registers and scales as the devices' loading files, handed to the vendors' send tools in
// the device folders. Its options live in the workstation's key KaseSvariExp, which the cash
// reception reads for the same folders; the point-of-sale department codes in N_ISI2.
class TExpKaseSvari : public ui::Form {
public:
    TExpKaseSvari(QWidget* owner, const SesijasVide& s);
    ~TExpKaseSvari() override;

    QDateEdit *DatumsNo = nullptr, *DatumsLidz = nullptr;
    QLineEdit *edPedDienas = nullptr, *shCenasNr = nullptr, *shArtikuls = nullptr, *shSvaruPrefix = nullptr;
    QComboBox* cmbNodala = nullptr;
    QCheckBox *chkNodalaKopejaAtlase = nullptr, *chkPedPieg = nullptr;
    QTabWidget* Lappuses = nullptr;
    QWidget *KaseExport = nullptr, *SvariExport = nullptr, *TabPOS = nullptr, *tabPOS_95_96 = nullptr,
            *tabConfig = nullptr;
    ui::RadioGroup *shKasesTips = nullptr, *shSvaruTips = nullptr, *rdBizebraKodejums = nullptr,
                   *rdCHDPOSAtlaideCekam = nullptr, *rdDecimalzimes = nullptr;
    QPushButton *BtExpKase = nullptr, *btAtkaseKase = nullptr, *btSvariExport = nullptr,
                *btAtlaseSvari = nullptr, *btSvaruStatistika = nullptr, *btSave = nullptr, *shClose = nullptr,
                *btPOSExport = nullptr, *btPosMK95_96 = nullptr;
    QCheckBox *chkAttiritCHD5010 = nullptr, *chkDIGIRim = nullptr, *chkLaiksStundas = nullptr,
              *chkSvariPlus1Diena = nullptr, *chkRongtaAttirit = nullptr, *chkPosAutoExport = nullptr;
    std::array<QCheckBox*, 12> ChSvari{};
    QLabel *shSveramKopa = nullptr, *shSveramaArAtlasi = nullptr;
    QLineEdit* shPosAutpPlkst = nullptr;
    // the ten point-of-sale kinds in the order of POSTips
    std::array<QRadioButton*, 10> PosVeidi{};

    // Device and point-of-sale file edits by object name, and their folder buttons.
    QHash<QString, QLineEdit*> Celi;
    QHash<QString, QPushButton*> CeluPogas;
    // Yes/no options kept in the registry, by value name.
    QHash<QString, QCheckBox*> Izveles;
    // The settings row's edits by column.
    QHash<QString, QLineEdit*> Iestatijumi;

    MervienibuTabula Mervienibas;
    QString TekArtikulaNr = QStringLiteral("1");
    int ZimesAizKomata = 2;
    // The moment a point-of-sale file is stamped with; tests fix it.
    std::function<QDateTime()> Pulkstenis;

    // Options to and from the registry key.
    void IeladetIestatijumus();
    void SaglabatIestatijumus();
    // The period from the number of days: today minus n days to today, else the current month.
    void PeriodsPecDienam();
    void shSvaruTipsClick();
    void BtExpKaseClick();
    void btSvariExportClick();
    void btSvaruStatistikaClick();
    void btSaveClick();
    void shCloseClick();
    // The point-of-sale exports: the tab "POS" (its button and the daily run) and the tab "POS MK 95,96".
    void AutoExportPOS();
    void btPosMK95_96Click();
    void ExpCHDPos();
    void ExpCHDPos_New();
    void ExpTikiTakaPay();
    void ExpStrongPointPos();
    void ExpRikarPos(const PosPass& p);
    void ExpUVSPos();
    void ExpUVSPosNew();
    void ExpAlPos(const PosPass& p);
    // The chosen point-of-sale kind (the order of POSTips), -1 for none.
    int PosVeids() const;

    // The price numbers may be worked with by this user; otherwise says so and puts the focus there.
    bool ParbauditCenasNr();
    IericuAtlasesIzvele AtlasesIzvele() const;
    SvaruOpcijas Opcijas() const;
    PosNodalas PosNodalasNoIestatijumiem() const;

protected:
    void created() override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void buvetKopejos(QWidget* augsa);
    void buvetKases();
    void buvetSvarus();
    void buvetPos();
    void buvetIestatijumus();
    QLineEdit* celaLauks(QWidget* lapa, class QGridLayout* g, int rinda, const char* vards,
                         const QString& teksts);
    // A tab's goods selection: its departments, goods groups, clients and goods pages.
    void raditAtlasi(TAtlaseAtsk* a);
    void ieladetN_ISI2();
    void posIzvele(int veids);
    void iespejotKomandas();
    // The device folder of an edit, or a message when it names none.
    QString mape(const QString& lauks);
    bool palaistDarbu(const QString& mape, const IericesDarbs& d, const QString& tags);
    QString komentars(const QString& artikuls);
    // The cash folder of a point-of-sale edit, else the chosen department's; a message when none.
    QString posMape(const QString& lauks, const char* zinasAtslega, const char* zina);
    // Runs `pass` over the goods list of every article number (the article numbers already checked).
    void posPasi(const std::function<void(const PosPass&)>& pass);
    QString depozitaArtikuls(int isn);
    // Every named database edit is filled; else the first empty one's message and the focus there.
    bool posBazes(const std::vector<std::pair<const char*, const char*>>& bazes);

    SesijasVide m_s;
    QString VecaisKatalogs;
    int m_n_isi2 = 0;
    QHash<QString, QString> m_aizvertas; // secrets the key could not read: column, the value as stored
    QHash<QString, QString> m_komentari;
    bool m_darbs = false;
};

extern TExpKaseSvari* ExpKaseSvari;
// Gets or creates the window (not shown).
TExpKaseSvari* GetExpKaseSvari(QWidget* owner, const SesijasVide& s);
