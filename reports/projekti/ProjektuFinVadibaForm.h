#pragma once
#include "platform/ui/Form.h"
#include "reports/projekti/KopsummasDati.h"
#include "reports/projekti/PiesaistesDati.h"
#include <QList>
#include <memory>

class TMainFormDati;

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QMenu;
class QAction;
class QLabel;
class QPushButton;
class QTabWidget;
class QTreeWidgetItem;
class QWidget;
class TPrProjektsKopa;
namespace db {
class Connection;
}
namespace db {
class MemTable;
}
namespace ui {
class Grid;
class RadioGroup;
class Tree;
} // namespace ui

// "Projektu finansu vadība": the firm's projects as a tree, and the payments and orders attached to
// them. Made on first use and kept; not modal.
class TProjektuFinVadiba : public ui::Form {
public:
    // the session the window works on, handed by its opener
    TMainFormDati& Sesija;
    TProjektuFinVadiba(QWidget* owner, TMainFormDati& dati);
    ~TProjektuFinVadiba() override;

    void IeladetProjektuKoku();
    void IestatitPogas();
    void AtjaunotProjektaNosaukumu();
    // Recomputes the selected project's side of the first tab.
    void ParrekinatProjektu();
    // The selected project's key; 0 when none.
    qint64 TekosaisProjekts() const;

    void btNewClick();
    void btNewSubClick();
    void btEditClick();
    void btDeleteClick();
    // A node dropped on another node's text or indentation.
    void trProjektiEndDrag(QTreeWidgetItem* vilktais, QTreeWidgetItem* merkis, bool uzTeksta);
    void btPrintProjektsClick();

    // The attaching tab.
    void AtlasitApmaksasUnPasutijumus();
    void btPievienotPostenim100Click();
    void btPievienotArSummuClick();
    void btClipboardClick();
    void btSadalNoAtminasClick();
    void btAtvienotNoPostenaClick();
    void btAtvienotNoVisiemClick();
    void btPievienotZinamosClick();
    // The attached list's pop-up menu.
    void IezimetoIeliktAtmina();
    void IezimetajiemMainitProjektu();
    void IezimetajiemIeliktPastavigo();
    void IezimetajiemIznemtPastavigo();
    // The candidates as listed, row by row of the grid.
    const std::vector<Kandidats>& Kandidati() const { return m_kandidati; }
    const std::vector<PiesaistitaRinda>& Piesaistitie() const { return m_piesaistitie; }
    const ProjektaKopsummas& Summas() const { return m_summas; }

    QTabWidget* PageControl1 = nullptr;
    QWidget* tsProjekti = nullptr;
    QWidget* tsIzmaksuPiesaiste = nullptr;
    ui::Tree* trProjekti = nullptr;
    QPushButton* btNew = nullptr;
    QPushButton* btNewSub = nullptr;
    QPushButton* btEdit = nullptr;
    QPushButton* btDelete = nullptr;
    QPushButton* btPrintProjekts = nullptr;
    QDateEdit* DatumsNo = nullptr;
    QDateEdit* DatumsLidz = nullptr;
    QDateEdit* PiesaisteDatumsNo = nullptr;
    QDateEdit* PiesaisteDatumsLidz = nullptr;
    QLabel* lbAktivsPabeigts = nullptr;
    QLabel* lbPieskIzmaksa = nullptr;
    QLabel* lbUzcenojums = nullptr;
    QCheckBox* chkPieskIzm = nullptr;
    ui::Grid* grdIzmaksasSum = nullptr;
    QMenu* popSadalijums = nullptr;
    QLineEdit* shIenakumiFakts = nullptr;
    QLineEdit* shIenakumiProj = nullptr;
    QLineEdit* shIzdevumiFakts = nullptr;
    QLineEdit* shIzdevumiProj = nullptr;
    QLineEdit* shPieskIzmaksasFakts = nullptr;
    QLineEdit* shPieskIzmaksasProj = nullptr;
    QLineEdit* shUzcenojumsFakts = nullptr;
    QLineEdit* shUzcenojumsProj = nullptr;
    QLineEdit* shPelnaSummaFakts = nullptr;
    QLineEdit* shPelnaSummaProj = nullptr;
    QLineEdit* shPelnaProcentiFakts = nullptr;
    QLineEdit* shPelnaProcentiProj = nullptr;
    QLabel* lbPieskIzmRinda = nullptr;

    ui::RadioGroup* rgAtlase = nullptr;
    ui::RadioGroup* rgVeids = nullptr;
    QComboBox* cmbKlientuGrupa = nullptr;
    QCheckBox* chkVisasGrupas = nullptr;
    QCheckBox* chkVisiDatumi = nullptr;
    QLineEdit* edPostenis = nullptr;
    QLineEdit* edSumma = nullptr;
    QPushButton* btPievienotArSummu = nullptr;
    QPushButton* btClipboard = nullptr;
    QPushButton* btSadalNoAtminas = nullptr;
    QPushButton* btPievienotPostenim100 = nullptr;
    QPushButton* btAtvienotNoPostena = nullptr;
    QPushButton* btAtvienotNoVisiem = nullptr;
    QPushButton* btPievienotZinamos = nullptr;
    ui::Grid* grdIzmPiesaiste = nullptr;

    // The document memory of a distribution and the memorised attachments of the pop-up menu.
    DokumentaAtmina Atmina;
    QList<qint64> AtminasPiesaistes;
    KandidatuKartiba IzmPiesaisteKartiba = KandidatuKartiba::Datums;
    PiesaistuKartiba IzmaksasSumKartiba = PiesaistuKartiba::Noklusejums;

    bool DrikstLabot = false, DrikstJaunu = false, DrikstDzest = false;
    // The selected project and its descendants, as the report reads them.
    QList<qint64> ProjektaSaraksts;

protected:
    void created() override;
    void activated() override;
    void resizeEvent(QResizeEvent* e) override;

private:
    db::Connection& c() const;
    bool varLabot();
    std::vector<Kandidats> iezimetieKandidati() const;
    std::vector<int> iezimetasPiesaistes() const;
    const Kandidats* tekosaisKandidats() const;
    void raditSummas();
    std::unique_ptr<db::MemTable> m_kandTab, m_piesTab;
    std::vector<Kandidats> m_kandidati;
    std::vector<PiesaistitaRinda> m_piesaistitie;
    ProjektaKopsummas m_summas;
    std::unique_ptr<TPrProjektsKopa> m_atskaite;

public:
    TPrProjektsKopa* Atskaite() const { return m_atskaite.get(); }
    void raditKarti(qint64 isn, QTreeWidgetItem* mezgls);
    QTreeWidgetItem* jaunsMezgls(qint64 isn, qint64 vecaks, const QString& nosaukums, QTreeWidgetItem* zem);
};

TProjektuFinVadiba* GetProjektuFinVadiba(QWidget* owner, TMainFormDati& dati);
extern TProjektuFinVadiba* ProjektuFinVadiba;
