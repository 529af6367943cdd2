#pragma once
#include "documents/pasutijumi/apstrade/PZNumursSerija.h"
#include "platform/ui/Form.h"

class QLineEdit;
class TMainFormDati;
class QPushButton;
namespace ui {
class RadioGroup;
}

// "Pavadzīmes sākuma numurs un sērija": where the numbers of waybills made from orders come from.
// Both numbers open as the series' next (the series of the newest waybill for a workstation without
// one of its own). Closing it in any way stores the entries; only "&Apstiprināt" lets the caller go on.
class TGetNumursSerija : public ui::Form {
public:
    TGetNumursSerija(QWidget* owner, TMainFormDati& dati);
    TMainFormDati& Sesija;

    // Shows the dialog modally: true when "&Apstiprināt" closed it. `n` gets the entries either way.
    bool Jautat(PZNumursSerija& n);
    PZNumursSerija Ievaditais() const;

    ui::RadioGroup* rdPZNumursNo = nullptr;
    QLineEdit *edNumurs1 = nullptr, *edSerija = nullptr, *edNumurs2 = nullptr;
    QPushButton* btOK = nullptr;

protected:
    void activated() override;
    void done(int r) override;

private:
    void SerijaMainita();
    // the numbers proposed for the series, followed by a change of the series until the clerk types one
    QString m_piedavatais1, m_piedavatais2;
    bool m_raditsPiedavats = false; // this showing has had its proposal
};

TGetNumursSerija* RaditGetNumursSerija(QWidget* owner, TMainFormDati& dati);
extern TGetNumursSerija* GetNumursSerija;
