#pragma once
#include "common/atlase/AtlasesNosacijumi.h"
#include "common/data/Lietotajs.h"
#include "platform/db/DataSet.h"
#include "platform/ui/Form.h"
#include <QString>
#include <vector>

class QTabWidget;
class QTreeWidget;
class QTreeWidgetItem;
class QLineEdit;
class QCheckBox;
class QPushButton;
namespace ui {
class Grid;
class RadioGroup;
} // namespace ui

// The selection and sort dialog: the caller shows the pages it needs, shows it modally and reads
// the conditions and texts (TAtlasesRezultati) and the sort index after it closed. One
// long-lived instance per accessor keeps its marks between openings.
class TAtlaseAtsk : public ui::Form, public TAtlasesRezultati {
public:
    TAtlaseAtsk(QWidget* owner, db::Connection& c, const Lietotajs& lietotajs);

    QTabWidget* Lappuses = nullptr;
    QWidget *LppKartosana = nullptr, *Nodalas = nullptr, *PrecuGrupas = nullptr, *Klienti = nullptr,
            *tabKlStrukturv = nullptr, *KlientuGrupas = nullptr, *VeikaluTikli = nullptr,
            *KlientuPapGrupas = nullptr, *Agenti = nullptr, *Masinas = nullptr, *Zovade = nullptr;
    ui::RadioGroup* Kartosana = nullptr;
    QTreeWidget *treeNodalas = nullptr, *treePrecuGrupas = nullptr, *treePapildGrupa1 = nullptr,
                *treeAgenti = nullptr, *treeVeikaluTikli = nullptr;
    ui::Grid *grdPapildGrup2 = nullptr, *grdPapildGrup3 = nullptr, *grdKlienti = nullptr,
             *grdKlStrukturv = nullptr, *grdKlGrupas = nullptr, *grdKlPapGrupas = nullptr,
             *grdMasinas = nullptr, *grdZovade = nullptr;
    db::DataSet qPapildGrup2, qPapildGrup3, qKlienti, qKlStrukturv, qKlGrupas, qKlPapGrupas, qMasinas,
        qZovade;
    QLineEdit *shNodalas = nullptr, *shPrGrupas = nullptr, *shKlienti = nullptr, *shKlStrukturv = nullptr,
              *shKlGrupas = nullptr, *shKlPapGrupas = nullptr, *shAtrArtikuls = nullptr;
    QLineEdit *shKlientKontekst = nullptr, *shZovadeKonteksts = nullptr;
    QPushButton *spTurpinMeklKlienti = nullptr, *spTurpinMekl = nullptr;
    QCheckBox* chkNeradit3D = nullptr;
    QPushButton *AtcelVisasAtlases = nullptr, *btAtceltLppAtlasi = nullptr, *btClose = nullptr;

    QString KlStrvFiltrs;
    bool MasveidaIezimesana = false;

    // Page tabs; the sort page and the client extra-group page keep their visibility.
    void PaslepptVisasLapas();
    void RaditLapu(QWidget* lapa, bool redzama = true);
    bool LapaRedzama(QWidget* lapa) const;
    int KartosanasIndekss() const;

    // The opener's connection and user, the user's departments preset; every accessor call hands them
    // anew, since the one instance outlives a reconnect and a new sign-in.
    void IestatitSesiju(db::Connection& c, const Lietotajs& lietotajs);
    void IestatitLietotajaNodalas();
    void PielietotAtlases();
    void VeidotLapuAtlases();
    void AtcelVisasAtlasesClick();
    void btAtceltLppAtlasiClick();
    void IeladetNodaluKoku();
    void IeladetStrukturvienibas();
    // Loads a page's list or tree the first time, as showing the page does.
    void LapaParadita(QWidget* lapa);

    void NodaluWhere();
    void PrGrupuWhere();
    void PapGrupuWhere(int grupa);
    void KlientuWhere();
    void StrukturvienibuWhere();
    void PrecuWhere();
    void KlGrupuWhere();
    void KlPapGrupuWhere();
    void AgentuWhere();
    void TikluWhere();
    void MasinuWhere();

    // Selection by code, without showing the dialog.
    void IzveletiesKlientu(qint64 klients); // clears every mark first; builds the client results
    void IzveletiesPreci(qint64 prece);
    void IzveletiesVisasNodalas(); // only while no department condition or text is set

    void MakeReverss(ui::Grid* saraksts);
    void btE_KlientiClick();
    void IezimetPakartotos(QTreeWidget* koks);
    void IezimetVisus(QTreeWidget* koks);
    void IezimetKlGrupuApaksgrupas(qint64 grupa);
    void PrepPrGrupasGrid();
    void chkNeradit3DClick();
    // Enter in a tree's search box: marks the first node whose text begins with the box's text.
    void MekletKoka(QTreeWidget* koks, const QString& teksts);
    // The client list moves to the first client whose name, else VAT code, else registration
    // number begins with the text (case ignored); false when none does.
    bool MekletKlientu(const QString& teksts);
    bool MekletPreciPecArtikula(const QString& teksts);
    // Context searches: the first name holding the box's text (case ignored); the continue
    // buttons step through the other hits.
    void MekletKlientuKonteksta();
    void spTurpinMeklKlientiClick();
    void MekletPrecesKonteksta();
    void spTurpinMeklClick();

protected:
    void created() override;
    bool closing() override;
    // Every resize fits the dialog into the desktop below the main window.
    void resizeEvent(QResizeEvent* e) override;

private:
    void atvertDs(db::DataSet& ds);
    void atvertKlientus();
    void atvertSarakstu(db::DataSet& ds);
    void parladetSarakstu(ui::Grid* g, db::DataSet& ds);
    void atzimetKoku(QTreeWidget* koks, bool iezimet);
    AtlasesIzvele kokaIzvele(QTreeWidget* koks) const;
    AtlasesIzvele rezgaIzvele(ui::Grid* g, db::DataSet& ds, bool bezVisiem, bool tikaiIezimetie = false);
    void ieladetKoku(const QString& tabula, QTreeWidget* koks, bool ar3D);
    QString lietotajaKlientuNosacijums(const QString& tabula) const;
    void kontekstaMeklesana(const QString& tabula, const QString& teksts, std::vector<qint64>& trapijumi,
                            size_t& pozicija);
    void kontekstaSolis(std::vector<qint64>& trapijumi, size_t& pozicija, ui::Grid* g, db::DataSet& ds,
                        QPushButton* turpinat);
    db::Connection* m_c;
    Lietotajs m_lietotajs;
    std::vector<qint64> m_kontekstsKlienti, m_kontekstsPreces;
    size_t m_kontekstsKlientiPoz = 0, m_kontekstsPrecesPoz = 0;
};

// The 27 accessors: each creates its instance on first use with the owner given and presets the
// user's departments at every call. They return the instance (the original kept only the
// pointer; returning it saves every caller a second line).
#define ZOVADE_ATLASES(X)                                                                                    \
    X(AtlaseAtsk1, RaditAtlaseAtsk)                                                                          \
    X(AtlaseAtsk2, RaditAtlaseAtsk2)                                                                         \
    X(AtlaseAtsk3, RaditAtlaseAtsk3)                                                                         \
    X(AtlaseAtsk4, RaditAtlaseAtsk4)                                                                         \
    X(AtlaseAtsk5, RaditAtlaseAtsk5)                                                                         \
    X(AtlaseAtsk6, RaditAtlaseAtsk6)                                                                         \
    X(AtlaseAtsk7, RaditAtlaseAtsk7)                                                                         \
    X(AtlaseAtsk8, RaditAtlaseAtsk8)                                                                         \
    X(AtlaseAtsk9, RaditAtlaseAtsk9)                                                                         \
    X(AtlaseAtsk10, RaditAtlaseAtsk10)                                                                       \
    X(AtlaseAtsk11, RaditAtlaseAtsk11)                                                                       \
    X(AtlaseAtsk12, RaditAtlaseAtsk12)                                                                       \
    X(AtlaseAtsk13, RaditAtlaseAtsk13)                                                                       \
    X(AtlaseAtsk14, RaditAtlaseAtsk14)                                                                       \
    X(AtlaseAtsk15, RaditAtlaseAtsk15)                                                                       \
    X(AtlaseAtsk16, RaditAtlaseAtsk16)                                                                       \
    X(AtlaseAtskNielsen, RaditAtlaseAtskNielsen)                                                             \
    X(AtlaseHorizonExport, RaditAtlaseHorizonExport)                                                         \
    X(AtlaseDashboard_1_1, RaditAtlaseDashboard_1_1)                                                         \
    X(AtlaseDashboard_1_2, RaditAtlaseDashboard_1_2)                                                         \
    X(AtlaseDashboard_1_3, RaditAtlaseDashboard_1_3)                                                         \
    X(AtlaseDashboard_2_1, RaditAtlaseDashboard_2_1)                                                         \
    X(AtlaseDashboard_2_2, RaditAtlaseDashboard_2_2)                                                         \
    X(AtlaseDashboard_2_3, RaditAtlaseDashboard_2_3)                                                         \
    X(AtlaseDashboard_3_1, RaditAtlaseDashboard_3_1)                                                         \
    X(AtlaseDashboard_3_2, RaditAtlaseDashboard_3_2)                                                         \
    X(AtlaseDashboard_3_3, RaditAtlaseDashboard_3_3)

#define ZOVADE_ATLASE_DECL(instance, accessor)                                                               \
    extern TAtlaseAtsk* instance;                                                                            \
    TAtlaseAtsk* accessor(QWidget* owner, db::Connection& c, const Lietotajs& lietotajs);
ZOVADE_ATLASES(ZOVADE_ATLASE_DECL)
#undef ZOVADE_ATLASE_DECL

// One of the accessors, as the report hubs keep them in their page tables.
using AtlasesPieeja = TAtlaseAtsk* (*)(QWidget* owner, db::Connection& c, const Lietotajs& lietotajs);

// The first instance, got or created without showing it.
QWidget* GetAtlaseAtsk(QWidget* owner, db::Connection& c, const Lietotajs& lietotajs);
