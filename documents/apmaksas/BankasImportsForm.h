#pragma once
#include "documents/apmaksas/BankasIzvele.h"
#include "platform/ui/Form.h"

class TMainFormDati;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTableWidget;
class QTabWidget;
namespace ui {
class RadioGroup;
}

// "Apmaksu imports no banku failiem": reads a bank statement, matches its lines and books them.
class TApmaksasNoBankuFailiem : public ui::Form {
public:
    TApmaksasNoBankuFailiem(QWidget* owner, TMainFormDati& dati);
    ~TApmaksasNoBankuFailiem() override;
    TMainFormDati& Sesija;

    int Nodala = 0;                        // the register's payment department
    std::function<void()> PecGramatosanas; // the register reloads its list
    QList<IzrakstaRinda> Saraksts;

    // One reader run: the file dialog, the reading, the line defaults and matching.
    void Lasit(IzrakstaFormats f);
    void Apmaksat();
    void Dzest();
    // The options, per user, under ApmaksaNoBankas.
    void IeladetIestatijumus();
    void SaglabatIestatijumus();
    // The grid's column order and widths, under GridSetup by the grid's name.
    void SaglabatKolonnas() const;
    void IeladetKolonnas();

    // "Kodējumi": the codes list and its add and remove.
    void RaditKodejumus();
    void btKlientsClick();
    void btPievienotKodejumuClick();
    void btDelKodejumuClick();

    ui::RadioGroup *rdKlientuPazit = nullptr, *rdApmAtlase = nullptr;
    QComboBox* cmbApmVeidi = nullptr;
    QCheckBox *chkImportaGramatojumus = nullptr, *chkIenakBezKartem = nullptr;
    QLineEdit* edKartesKonts = nullptr;
    QTableWidget* grdApmaksasNoBankam = nullptr;
    QLabel* lbSumma = nullptr;
    // Per file read: each statement's own entry count and sums beside what was read, and every entry
    // left out with its reason.
    QListWidget* lstIzrakstaKopsavilkums = nullptr;
    QPushButton *btApmaksat = nullptr, *btDzest = nullptr, *btClose = nullptr;
    QList<QPushButton*> lasitaji;
    // The overlay combos of the client and payment-kind columns.
    QComboBox *cmbKlients = nullptr, *cmbApmVeidi2 = nullptr;

    QTabWidget* lapas = nullptr;
    QListWidget* lstKoduSaraksts = nullptr;
    QLineEdit *edKods = nullptr, *shKlients = nullptr;
    QComboBox* cmbN_PROJEKTS = nullptr;
    QPushButton *btKlients = nullptr, *btPievienotKodejumu = nullptr, *btDelKodejumu = nullptr;
    int KodejumaKlients = 0;

    // Grid columns; the client names and kind name are shown, not stored.
    enum Kolonna {
        kDatums,
        kNumurs,
        kSumma,
        kKlients,
        kKVKlients,
        kRekini,
        kPamats,
        kKonts,
        kRegNr,
        kDebets,
        kKredits,
        kPiegadat,
        kVeids,
        kKolonnu
    };

    // Shows the list again.
    void radit();

private:
    void raditRindu(int i);
    void raditKopsavilkumu(const IzrakstaNolasijums& n, const QString& fails);
    void rediget(int rinda, int kolonna);
    void raditKombo(int rinda, int kolonna);
    void aizpilditKlientus();
    void klientsIzvelets();
    void veidsIzvelets();
    bool m_radu = false;
    db::Connection& m_c;
    TPZAtlaseApmaksai* m_izvele = nullptr;
};
