#pragma once
#include "platform/ui/Form.h"
#include <functional>

class QComboBox;
class QFormLayout;
class QLineEdit;
class QPushButton;
class QVBoxLayout;
namespace db {
class Connection;
}

// The dialog that writes one document of a whole document (or of the marked ones) of a register:
// labelled rows above, the writing button and the close button below. A register gives its rows, its
// texts and the call of its writer (Izpildit); the frame closes the dialog when the writer succeeded
// and keeps it open, the message shown, when the writer refused or failed. The form name stays the
// register's, so translations and the stored size and place keep their keys.
class TVisuDokumentaForma : public ui::Form {
protected:
    TVisuDokumentaForma(QWidget* owner, const QString& formasVards, const QString& virsraksts);

    // A labelled row of the dialog: a list or a field, named `vards`.
    QComboBox* Saraksts(const QString& uzraksts, const char* vards);
    QLineEdit* Lauks(const QString& uzraksts, const char* vards);
    // A row across the whole width (a check box, a price-number group).
    void Rinda(QWidget* w);
    // The buttons, last: `izpildit` runs Izpildit() and closes the dialog when it gives true;
    // `aizvert` closes it without writing.
    void Pogas(const QString& teksts, const char* izpilditVards, const char* aizvertVards,
               QPushButton*& izpildit, QPushButton*& aizvert);
    // A row below the buttons (a status line).
    void Apaksa(QWidget* w);
    // Translates the window and sets its font: the last step of a register's constructor.
    void Pabeigt();

    // The register's writer; false keeps the window open.
    virtual bool Izpildit() = 0;

    // Runs a writer call: one that throws (core::Error) has its message shown and gives false.
    static bool Rakstit(const std::function<void()>& rakstit);
    // A writer's refusal (nr not 0) shown, in the user's language when it names its form and key;
    // true when there is none.
    static bool BezAtteikuma(int nr, const QString& forma, const QString& atslega, const QString& teksts);
    template <class Kluda> static bool BezAtteikuma(const Kluda& k) {
        return BezAtteikuma(k.nr, k.forma, k.atslega, k.teksts);
    }

private:
    QVBoxLayout* m_izkartojums = nullptr;
    QFormLayout* m_rindas = nullptr;
};

// Fills `saraksts` with the (key, name) rows of the fixed list statement `sql` (names trimmed), an
// empty first entry with key 0 when `tuksa`, and chooses the entry of key `izvele` (the first entry
// when it is not there).
void AizpilditSarakstu(QComboBox* saraksts, db::Connection& c, const QString& sql, bool tuksa,
                       int izvele = 0);
