#pragma once
#include "platform/db/DataSet.h"
#include "platform/ui/Form.h"
#include <QHash>
#include <vector>

class TMainFormDati;

class QTabWidget;
class QPushButton;
class QListWidget;
class QLineEdit;
class QComboBox;
class QWidget;
namespace ui {
class Tree;
class RadioGroup;
class FieldLink;
class Grid;
} // namespace ui

class TMaksatajs;
class TAgentuAtlasePieklienta;
class TLietotajuAtlasePieKlienta;
class TPrecuGrupuAtlasePieKlienta;
class Tn_klpasgrafEdit;
class TO_AUTOREKINI_Edit;
class TN_kl_strvEdit;
class QTreeWidgetItem;
struct KlLauks;
struct CenasIevade;

// The client card "Klienta dati": one row of N_KLIENT over the client data module.
class Tn_klientEdit : public ui::Form {
public:
    Tn_klientEdit(QWidget* owner, TMainFormDati& dati);
    TMainFormDati& Sesija;
    ~Tn_klientEdit() override;

    // 0 new, positive edit, negative a copy of -key; a saved new client's key comes back here.
    int KlientaISN = 0;

    // Rights read on showing.
    bool TiesibasLabot = false, TiesibasJauns = false, TiesibasPapildDati = false,
         TiesibasPapildDati2 = false, TiesibasLigumaDatumi = false;

    QTabWidget* pcKlients = nullptr;
    ui::Grid* grdAutoRekini = nullptr;
    ui::Grid* grdN_KLPASGRAF = nullptr;
    void btSaveClick();
    // Popup menu of the first tab.
    void KopetLietotajusVisaiGrupai();
    void KlientuDatiUzEpastu();
    void KlientuDatiNoClipboard();
    // Schedule buttons: the editor opens with 0 (new), the current key (edit) or minus it (copy).
    void atvertGrafiku(int grafikaISN);
    void btDeletePasutClick();
    // Automatic-invoice tab: the editor opens with 0 (new) or the current line's key.
    void atvertAutoRekinu(int ierakstaISN);
    void btDzestRekClick();
    void btSaskaititClick();
    // Special and group prices tab.
    void tabSpecCenasShow();
    // The tab's commands as the special-price right and the clients' right of each write allow; the
    // adds stay grey while a period day is being typed (`arPievienot` false).
    void specCenuKomandas(bool arPievienot = true);
    void PrIzveleClick();
    void btPievienotClick();
    void btPievienotGrupaiArPapildgrupuClick();
    void btDzestSpecCenuClick();
    void btPievienotGrupaiClick();
    void btDzestSpecCenuNoGrupasClick();
    void ParvietotSpecCenasUzGrupamClick();
    void KopetCenasCitiemKlientiem(int rezims);
    void IeladetSpecCenas();
    void IeladetGrupuCenas();
    int SpecCenuPrece = 0;
    ui::Grid* grdSpecCenas = nullptr;
    ui::Grid* grdCenasGrupas = nullptr;
    // Structural-units tab.
    ui::Tree* TreeView1 = nullptr;
    void IeladetStrukturvKoku();
    void IestatitStrukturvPogas();
    void btJaunsStruktClick();
    void btJaunsZemTekStruktClick();
    void btEditStrukturClick();
    void btDzestStruktClick();
    void MekletStrukturv();
    void nomestStrukturv(QTreeWidgetItem* velk, QTreeWidgetItem* merkis, bool uzAtkapi);

protected:
    void created() override;
    void showEvent(QShowEvent* e) override;
    void done(int r) override;
    // What the clerk typed and did not save is offered for saving before the card closes.
    bool closing() override;

private:
    void paradit();
    bool irNesaglabats();
    std::vector<db::Value> m_paraditais; // the record as shown, to tell what was typed since
    bool m_pienemts = false;             // closing after a save
    QWidget* lauki(const QString& vards, const std::vector<KlLauks>& saraksts, QWidget* lapa);
    void piesaistitSarakstus();
    void radioNoRindas();
    void ftpNoteikumi();
    void pievienotAdresi();
    void labotAdresi();
    void dzestAdresi();

    struct Radio {
        ui::RadioGroup* grupa;
        QString kolonna;
        int bazes;
    };
    std::vector<Radio> m_radio;
    QLineEdit* m_ftpParole = nullptr; // the FTP password, shown plain, stored protected
    struct Uzmekle {
        QComboBox* kaste;
        QString kolonna;
        db::DataSet* saraksts;
        QString teksts;
        ui::FieldLink* saite = nullptr;
        QString atslega = QStringLiteral("ISN");
    };
    void piesaistit(Uzmekle& u);
    std::vector<Uzmekle> m_uzmekles;
    QListWidget* m_adreses = nullptr;
    QLineEdit* m_adrese = nullptr;
    QComboBox* m_krasa = nullptr;
    QComboBox* m_krasaIep = nullptr;
    int m_agents = 0;
    TMaksatajs* m_maksatajs = nullptr;
    TAgentuAtlasePieklienta* m_agentuAtlase = nullptr;
    TLietotajuAtlasePieKlienta* m_lietotajuAtlase = nullptr;
    TPrecuGrupuAtlasePieKlienta* m_grupuAtlase = nullptr;
    Tn_klpasgrafEdit* m_grafiks = nullptr;
    TO_AUTOREKINI_Edit* m_autoRekins = nullptr;
    void atvertAutoRekinus();
    void specCenuLapa(QWidget* lapa);
    void strukturvLapa(QWidget* lapa);
    void atvertStrukturv(QTreeWidgetItem* mezgls);
    TN_kl_strvEdit* m_strvKarte = nullptr;
    bool cenasIevade(CenasIevade& iev);
    QListWidget* m_grafNodalas = nullptr;
    QListWidget* m_grafStrv = nullptr;
    void atvertGrafikus(int stavet);
    void lietotajuAtlase(const QString& kolonna);
};

// The payer's data when it differs from the client, on the row the card edits.
class TMaksatajs : public ui::Form {
public:
    explicit TMaksatajs(QWidget* owner);

protected:
    void activated() override;
    void showEvent(QShowEvent* e) override;

private:
    void atvertBankas();
    db::DataSet m_bankas;
    QComboBox* m_banka = nullptr;
    ui::FieldLink* m_bankasSaite = nullptr;
};

// Creates the card on first use and keeps it.
Tn_klientEdit* CreateN_klientEdit(QWidget* owner, TMainFormDati& dati);
