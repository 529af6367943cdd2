#pragma once
#include "platform/ui/Form.h"

class TMainFormDati;

class QListWidget;
class QPushButton;
namespace net {
class HttpClient;
}

// "Datu apmaiņa ar ExpressPasts": parcels of the marked waybills, their labels and the manifest.
class TExpressPasts : public ui::Form {
public:
    TMainFormDati& Sesija;
    explicit TExpressPasts(QWidget* owner, TMainFormDati& dati);
    // keys of the marked waybills joined by ","; set by the opener before each show
    QString PavadzimjuSaraksts;
    // the client of the requests (null: one of the window's own, https only)
    const net::HttpClient* Klients = nullptr;
    QListWidget* lstProcess = nullptr;
    QPushButton *btTracking = nullptr, *btLabel = nullptr, *btManifests = nullptr, *btClose = nullptr;

    void ProcesaZinojums(const QString& teksts);
    void btTrackingClick();
    void btLabelClick();
    void btManifestsClick();

private:
    // the key and address of the service, or a message and the window closes
    bool IeladetAtslegu(QString& atslega, QString& adrese);
    template <class F> void Darbiba(F&& f);
};

// Gets or creates the window of `owner` and shows it modally for the listed waybills.
void ExpressPastsParadit(QWidget* owner, TMainFormDati& dati, const QString& pavadzimjuSaraksts);
