#pragma once
#include "common/data/SesijasVide.h"
#include "exchange/feeds/LatakkoLasitaji.h"
#include "exchange/feeds/LatakkoSaglabasana.h"
#include "platform/db/MemTable.h"
#include "platform/ui/Form.h"
#include <QSet>
#include <memory>
#include <optional>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSplitter;
class QTabWidget;
namespace net {
class HttpClient;
}
namespace ui {
class Grid;
class RadioGroup;
} // namespace ui

// "Imports no Latakko API": the three suppliers' feeds read into one feed list, narrowed by their
// groups and sizes, and saved into the goods and the feeds' balances waybills; the settings of the
// feeds and of the daily run, and the process log of every step.
class TLatakkoImports : public ui::Form {
public:
    TLatakkoImports(QWidget* owner, SesijasVide vide);
    ~TLatakkoImports() override;

    // One time-stamped line of the process log; `aizvietotPedejo` replaces the last line.
    void ProcesaZinojums(const QString& teksts, bool aizvietotPedejo = false);
    // Stores the checks of one feed's groups and sizes into the saved checks.
    void SaglabatAtzimetas(const QString& prefikss);
    // Removes one feed's items from a check list.
    static void DzestPrefiksaVienumus(const QString& prefikss, QListWidget* saraksts);
    // The save of the feed list; false when it did not run (refused, or another run going on).
    bool btSaveClick();
    // The three readers and the status import; false when the feed was not read.
    bool btLatakkoImportsClick();
    bool btRiepuZonaImportsClick();
    bool btEgzotikaImportsClick();
    bool btImportTarvikStatusiClick();
    void btReverssClick();
    // Writes the window's registry values (also done when the window is destroyed).
    void SaglabatIestatijumus() const;
    // The daily run: the readers, then one save; a feed whose read failed keeps its waybill.
    bool DienasApmaina();

    QString SavedGrupas, SavedIzmeri;
    // Feeds whose last read failed: the save leaves their waybills as they are.
    QSet<Barotne> Neizdevusies;
    db::MemTable cdsSaraksts;
    // The client the feeds are fetched through (certificates verified); tests set one trusting their stand-in.
    const net::HttpClient* Klients = nullptr;
    // The day's file of a feed in the user's report folder ("Latakko_", ".json").
    QString dienasFails(const char* vards, const char* paplasinajums) const;

    QTabWidget* pgLapas = nullptr;
    QSplitter *splAugsa = nullptr, *splGrupas = nullptr;
    QListWidget *chklGrupas = nullptr, *chklIzmeri = nullptr, *lstProcess = nullptr;
    ui::Grid* grdLatakkoImports = nullptr;
    QCheckBox* chkAtlikumaFiltrs = nullptr;
    ui::RadioGroup *rdAutoProcess = nullptr, *rdLatakkoPiecenojumaVeids = nullptr,
                   *rdRiepuZonaPiecenojumaVeids = nullptr, *rdEgzotikaPiecenojumaVeids = nullptr;
    QLineEdit *shSanemPlkst = nullptr, *edLatakkoUserName = nullptr, *edLatakkoParole = nullptr,
              *edLatakkoPiecenojums = nullptr, *edHomulgacijas = nullptr, *edRiepuZonaUserName = nullptr,
              *edRiepuZonaParole = nullptr, *edRiepuZonaPiecenojums = nullptr, *edEgzotikaHTTP = nullptr,
              *edEgzotikaPiecenojums = nullptr, *edHomulgacijasEgzotika = nullptr, *edLatakkoHTTP = nullptr,
              *edLatakkoBildes = nullptr, *edRiepuZonaHTTP = nullptr, *edTarvikHTTP = nullptr;
    QComboBox *cmbLatakkoAtlikumuPZ = nullptr, *cmbRiepuZonaAtlikumuPZ = nullptr,
              *cmbEgzotikaAtlikumuPZ = nullptr;
    QPushButton *btLatakkoImports = nullptr, *btSave = nullptr, *btClose = nullptr, *btReverss = nullptr,
                *btRiepuZonaImports = nullptr, *btImportTarvikStatusi = nullptr, *btEgzotikaImports = nullptr;
    QWidget* pnlAugsa = nullptr;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void lasitIestatijumus();
    void lasitIsi2();
    void aizpilditPavadzimes();
    AtlikumuPavadzimes pavadzimes() const;
    // A feed's text as got: its bytes, the day's file it is, and whether it came over the network (then
    // it becomes the day's file only once its reader took it whole).
    struct BarotnesTeksts {
        QByteArray dati;
        QString fails;
        bool lejupieladets = false;
    };
    // One reader's run: the settings row written, the feed's text got, its rows and entries put
    // in place of the feed's old ones; a failure marks the feed failed and keeps the day's file away.
    bool lasit(Barotne b, const std::function<std::optional<BarotnesTeksts>()>& teksts,
               const std::function<LasisanasRezultats(const QByteArray&, const LasisanasVide&)>& lasitajs);
    void aizpilditSarakstu();
    net::HttpClient klients() const;
    std::vector<PiegadesIeraksts> m_rindas[3];
    SesijasVide m_vide;
    bool m_strada = false;
};

// The one window, created on first use and kept to the end of the program.
TLatakkoImports* GetLatakkoImports(QWidget* owner, const SesijasVide& vide);
