// The media layer afresh: every module's own reset, in one place.
#include "media/media.h"

#include "media/cardstore.h"
#include "media/chooser.h"
#include "media/input.h"
#include "media/intro.h"
#include "media/pages.h"
#include "media/picture.h"
#include "media/text.h"

void mediaReset() {
    pagesReset();
    pictureReset();
    textReset();
    cardStoreReset();
    chooserReset();
    introReset();
    inputReset();
}
