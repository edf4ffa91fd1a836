#include "Icon.h"

int StandardIconSize() {
    return 32;
}
