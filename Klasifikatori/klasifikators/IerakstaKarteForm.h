#pragma once
#include "Klasifikatori/klasifikators/IerakstaKarte.h"
#include "platform/ui/Form.h"

class TMainFormDati;

class QFormLayout;
class QLineEdit;
class QPushButton;

// The frame of the record cards: a name field, "&Saglabāt" and "Ai&zvērt", the row by IerakstaIsn.
class TIerakstaKarteForma : public ui::Form {
public:
    TIerakstaKarteForma(QWidget* owner, TMainFormDati& dati, const QString& formName,
                        const QString& virsraksts);
    TMainFormDati& Sesija;

    // 0 new, positive that row, negative a copy; a saved new row's key comes back here.
    int IerakstaIsn = 0;
    TIerakstaDati Dati;
    QLineEdit* edGNOS = nullptr;
    QPushButton* btSave = nullptr;
    QPushButton* btClose = nullptr;

    // Checks the name, stores the row and closes; a refusal leaves the card open with its message.
    void Saglabat();

protected:
    // The table and columns (each showing: the opener may have changed the table).
    virtual void sagatavot() = 0;
    // The message for an empty name.
    virtual QString tuksaNosaukumaZina() const = 0;
    virtual void pecAtversanas() {}
    virtual void pirmsSaglabasanas() {}
    virtual void pecSaglabasanas() {}
    // A line edit bound to `kolonna`, named `vards` (the column when empty).
    QLineEdit* lauks(const QString& kolonna, const QString& etikete, const QString& vards = {});
    void pogas(const char* saglabat, const char* aizvert);

    void showEvent(QShowEvent* e) override;
    void done(int r) override;

    QFormLayout* m_forma = nullptr;
};
