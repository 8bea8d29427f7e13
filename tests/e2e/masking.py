"""What the masking tests share, whatever the display: a screenshot with a
secret in it, and the checks of what leaves the program once the tester has
masked the secret (the archive's bitmap and the PNG `qxr extract` writes, the
printed page)."""

import os
import random
import subprocess

# The marker's span at the archive's scale: 25 units of 2 pixels.
ARROW_SPAN = 50
# The secret's colours are warm (much red, little blue); the screenshot
# around them is blue and grey, the arrow black and white, the page white:
# any warm pixel on the printed page is the secret showing through.
WARM_RED = 170
WARM_BLUE = 90


def make_secret_image(path, size, secret, seed=25):
    """A screenshot (xsession.make_image's kind) holding a QR-like grid of
    random warm colours in `secret` (left, top, right, bottom; right and
    bottom excluded). Returns the secret's colours."""
    import xsession as xs
    from PIL import Image, ImageDraw
    xs.make_image(path, size)
    image = Image.open(path).convert("RGB")
    draw = ImageDraw.Draw(image)
    rng = random.Random(seed)
    cell = 8
    colours = set()
    left, top, right, bottom = secret
    for y in range(top, bottom, cell):
        for x in range(left, right, cell):
            colour = (rng.randint(WARM_RED + 20, 255), rng.randint(0, 255), rng.randint(0, WARM_BLUE - 30))
            colours.add(colour)
            draw.rectangle([x, y, min(x + cell, right) - 1, min(y + cell, bottom) - 1], fill=colour)
    image.save(path)
    return colours


def arrow_box(tip, size):
    """The pixels the arrow may cover: 50 by 50 from its tip, turned back
    into the image near its right or bottom edge."""
    width, height = size

    def span(at, limit):
        away = at + ARROW_SPAN > limit - 1 and at > limit - 1 - at
        return (at - ARROW_SPAN, at) if away else (at, at + ARROW_SPAN)
    x0, x1 = span(tip[0], width)
    y0, y1 = span(tip[1], height)
    return max(x0, 0), max(y0, 0), min(x1, width - 1), min(y1, height - 1)


def extract(qxr, archive, folder):
    subprocess.run([qxr, "extract", archive, folder], check=True, capture_output=True)
    return os.path.join(folder, "screenshot.bmp"), os.path.join(folder, "screenshot.png")


def check_masked_image(testcase, original_path, image_paths, mask, tip):
    """Every pixel under `mask` (left, top, right, bottom, all included) is
    black in each image, the arrow's tip at `tip` is black, and every other
    pixel is the original's, but in the arrow's box, where only the arrow's
    black and white appear."""
    from PIL import Image
    original = Image.open(original_path).convert("RGB")
    width, height = original.size
    left, top, right, bottom = mask
    ax0, ay0, ax1, ay1 = arrow_box(tip, original.size)
    before = original.load()
    for path in image_paths:
        image = Image.open(path).convert("RGB")
        testcase.assertEqual(image.size, original.size, path)
        after = image.load()
        unmasked, changed, foreign = [], [], []
        for y in range(height):
            for x in range(width):
                pixel = after[x, y]
                if left <= x <= right and top <= y <= bottom:
                    if pixel != (0, 0, 0):
                        unmasked.append((x, y))
                elif ax0 <= x <= ax1 and ay0 <= y <= ay1:
                    if pixel != before[x, y] and pixel not in ((0, 0, 0), (255, 255, 255)):
                        foreign.append((x, y))
                elif pixel != before[x, y]:
                    changed.append((x, y))
        testcase.assertEqual(unmasked[:5], [], path + ": pixels under the mask that are not black")
        testcase.assertEqual(changed[:5], [], path + ": pixels outside the mask and the arrow that changed")
        testcase.assertEqual(foreign[:5], [], path + ": colours in the arrow's box that are not the arrow's")
        testcase.assertEqual(after[tip[0], tip[1]], (0, 0, 0), path + ": the arrow's tip")


def warm_pixels(pdf, page, dpi=100):
    """The printed page as pdftoppm renders it: how many pixels have the
    secret's warm colours, and how many the screenshot's blue."""
    from PIL import Image
    import io
    png = subprocess.run(["pdftoppm", "-f", str(page), "-l", str(page), "-r", str(dpi), "-png", "-singlefile",
                          pdf], check=True, capture_output=True).stdout
    image = Image.open(io.BytesIO(png)).convert("RGB")
    warm = blue = 0
    for r, g, b in image.getdata():
        if r >= WARM_RED and b <= WARM_BLUE and r - b >= 100:
            warm += 1
        elif b >= 140 and r <= 80:
            blue += 1
    return warm, blue


def page_count(pdf):
    info = subprocess.run(["pdfinfo", pdf], check=True, capture_output=True, text=True).stdout
    return int(next(line.split()[-1] for line in info.splitlines() if line.startswith("Pages:")))


def check_printed_page(testcase, pdf):
    """The image page shows the screenshot (its blue) and nothing of the
    secret's colours."""
    warm, blue = warm_pixels(pdf, page_count(pdf))
    testcase.assertGreater(blue, 1000, "the screenshot is not on the last page")
    testcase.assertEqual(warm, 0, "the secret's colours are on the printed page")
