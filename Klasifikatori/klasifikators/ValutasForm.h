#pragma once
#include "Klasifikatori/klasifikators/ValutasDati.h"
#include "platform/ui/Form.h"
#include <memory>

class TMainFormDati;

class QDateEdit;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
namespace net {
class HttpClient;
}

// "Valūtas kursa ievads": one rate, new (Isn 0) or an existing one.
class Tn_valutaForm : public ui::Form {
public:
    Tn_valutaForm(QWidget* owner, TMainFormDati& dati);
    TMainFormDati& Sesija;
    ValutasKurss Kurss;
    QLineEdit *Inos = nullptr, *edKurss = nullptr, *KONV_UZ = nullptr;
    QDateEdit* dtDatums = nullptr;
    QPushButton *btSave = nullptr, *btClose = nullptr;
    void SpSaveClick();

protected:
    void showEvent(QShowEvent* e) override;
};

// "Valūtas": the rates day by day, their entry and delete, and the daily import from the rates service.
class TValutas : public ui::Form {
public:
    TValutas(QWidget* owner, TMainFormDati& dati);
    TMainFormDati& Sesija;
    ~TValutas() override;

    QListWidget* DatumiSar = nullptr;
    QListWidget* ValutaSar = nullptr;
    QDateEdit* dtDatNo = nullptr;
    QLabel* StatusBar1 = nullptr;
    QPushButton *Jauns = nullptr, *Edit = nullptr, *Delete = nullptr, *btImports = nullptr, *Atlikt = nullptr;
    std::unique_ptr<TValutasDati> ValutasDati;
    // The transport of the import; tests may set their own.
    std::unique_ptr<net::HttpClient> Http;

    void JaunsClick();
    void EditClick();
    void DeleteClick();
    void btImportsClick();
    // Reads the days again and shows `diena` (the newest when it is gone).
    void AtjaunotDatumus(const QDate& diena = {});
    QDate IzveletaDiena() const;

protected:
    void showEvent(QShowEvent* e) override;
    void activated() override;

private:
    void raditKursus();
    void labot(const ValutasKurss& k);
    std::vector<ValutasKurss> m_kursi;
};

TValutas* CreateValutas(QWidget* owner, TMainFormDati& dati);
