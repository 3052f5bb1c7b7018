#pragma once

class QWidget;

// Room for texts longer than the designed ones. The forms are designed in
// twips around their English captions; a translation often needs more. Where
// a caption does not fit its designed place, the label wraps and grows
// downwards, the button or option widens, what stands below or beside it
// moves along, and the form grows to hold it all. Where every caption fits,
// as in English, nothing moves: the designed sizes stand.
namespace TextFit {

// Fits every caption of the form and of the frames on it, hidden pages
// included, and grows the form as needed.
void fitForm(QWidget* form);

} // namespace TextFit
