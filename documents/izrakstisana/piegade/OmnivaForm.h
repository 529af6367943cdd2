#pragma once
#include "platform/ui/Form.h"

class TMainFormDati;

class QCheckBox;
class QListWidget;
class QPushButton;
namespace net {
class HttpClient;
}

// "Datu apmaiņa ar Omniva": parcel-machine shipments of the listed waybills and their labels.
class TOmniva : public ui::Form {
public:
    TMainFormDati& Sesija;
    explicit TOmniva(QWidget* owner, TMainFormDati& dati);
    // keys joined by ","; set by the opener (also as the property "PavadzimjuISN") before each show
    QString PavadzimjuISN;
    const net::HttpClient* Klients = nullptr; // null: the window's own
    QPushButton *btTracking = nullptr, *btLabel = nullptr, *btClose = nullptr;
    QCheckBox* chkUzreizDrukat = nullptr;
    QListWidget* lstProcess = nullptr;

    void ProcesaZinojums(const QString& teksts);
    void btTrackingClick();
    // The labels through the designer, the QR image of the first row's number beside them.
    QString DrukatUzlimes(bool uzreiz);

protected:
    void showEvent(QShowEvent* e) override;
};

TOmniva* GetOmniva(QWidget* owner, TMainFormDati& dati);
extern TOmniva* Omniva;
