#pragma once
#include "Klasifikatori/preces/PrecesKarte.h"
#include "Klasifikatori/preces/PrecesUzlimes.h"
#include "platform/ui/Form.h"
#include <QObject>

class QAction;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class Tn_klprec;

// "Zovade papildus kodi/artikuli": the card's extra articles, one per line.
class TPapildusArtikuli : public ui::Form {
public:
    explicit TPapildusArtikuli(QWidget* owner = nullptr);
    QPlainTextEdit* shArtikuliN = nullptr;
    QLineEdit* AVANSA_ARTIK = nullptr;
    QPushButton* btClose = nullptr;
    // Shows the card's articles; however it is closed, an editable card gets them back in the bar
    // form (and the advance article), any other card is left as it was.
    int Izvele(PrecesKarte& k, bool labojama, QWidget* popupParent = nullptr);
};

// "Papildus nosaukumi uzlīmēs un plauktu zīmēs": the two-line names of labels and shelf labels,
// their unit and the maxima shared by all goods.
class TPapNosaukumiUzlim : public ui::Form {
public:
    explicit TPapNosaukumiUzlim(QWidget* owner = nullptr);
    QLineEdit *UZLIME1 = nullptr, *UZLIME2 = nullptr, *PLZIME1 = nullptr, *PLZIME2 = nullptr;
    QLineEdit *shUzlimeMax = nullptr, *shPLZimeMax = nullptr, *MERV_UZLIME = nullptr;
    QPushButton *btClose = nullptr, *BitBtn1 = nullptr;
    // Shows the card's lines; "Aizvērt" puts them into an editable card. However it is closed, the
    // maxima are stored when changed (a failed write is told).
    int Izvele(db::Connection& c, PrecesKarte& k, bool labojama, QWidget* popupParent = nullptr);
    void BitBtn1Click();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    QString m_nosaukums;
    bool m_aizvertsArPogu = false;
};

// "Uzlīmju skaits": how many labels; the answer is 1 when it is no whole number.
class TTECLabelSkaits : public ui::Form {
public:
    explicit TTECLabelSkaits(QWidget* owner = nullptr);
    QLineEdit* shLabelCount = nullptr;
    int Skaits() const;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
};
int JautatUzlimjuSkaitu(QWidget* owner);

// The goods window's labels, pictures ("Web"), POS data and label-name commands.
class TE_Coment;
class TPrecesUzlimjuDarbi : public QObject {
public:
    explicit TPrecesUzlimjuDarbi(Tn_klprec* logs);

    QAction *Druktplauktuzmi1 = nullptr, *Druktuzlmi1 = nullptr, *Brvsplauktuzmes1 = nullptr,
            *DruktatietesuzTECprintera1 = nullptr, *PreugrupaipieirtUzlmjuunplauktuzmjunosaukumus1 = nullptr;
    void Druktplauktuzmi1Click();
    void Druktuzlmi1Click();
    void Brvsplauktuzmes1Click();
    void DruktatietesuzTECprintera1Click();
    void PreugrupaipieirtUzlmjuunplauktuzmjunosaukumus1Click();

    // ---- the card's label names and extra articles
    QPushButton *btPapildusArtikuli = nullptr, *btNosaukUzlimes = nullptr;
    TPapildusArtikuli* PapildusArtikuli = nullptr;
    TPapNosaukumiUzlim* PapNosaukumiUzlim = nullptr;
    void btPapildusArtikuliClick();
    void btNosaukUzlimesClick();

    // ---- pictures
    QWidget* tabWeb = nullptr;
    QTabWidget* pgAttels = nullptr;
    QLabel* Image[10] = {};
    QPushButton *MaxBilde = nullptr, *btE_Koment = nullptr;
    void RaditBildes();
    void AddBilde(int nr);
    void MaxBildeClick();
    void btE_KomentClick();
    TE_Coment* E_Coment = nullptr; // made on first use, kept with the goods window

    // ---- POS data (its fields are among the card's fields)
    QWidget* tabPOSDati = nullptr;
    QDateEdit *dtPosNo = nullptr, *dtPosLidz = nullptr;
    QPushButton* btSavePOS = nullptr;
    void tabPOSDatiShow();
    void btSavePOSClick();

    // ---- the list's visible columns
    QPushButton* btKolonnasRadit = nullptr;
    void btKolonnasRaditClick();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    Tn_klprec* w;
    void veidotWeb();
    void veidotPos();
    void raditAttelu(int nr);
    std::vector<qint64> iezimetas() const;
    void rakstitQr(const std::vector<qint64>& preces);
    void drukatDizainera(const QString& izkartojums, int kopijas, bool qrFails);
};
