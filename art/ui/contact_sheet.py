"""Lays baked sprites out on labelled pages. Nine-sliced ones are shown stretched, as the game draws them."""

from PIL import Image, ImageDraw

PAGE = (1800, 1300)
GAP = 18
GROUND = "#86A98A"


def stretched(picture, border, size):
    left, bottom, right, top = border

    def spans(near, far, length):
        return (0, near), (near, length - far), (length - far, length)

    result = Image.new("RGBA", size)
    for (x0, x1), (u0, u1) in zip(spans(left, right, picture.width), spans(left, right, size[0])):
        for (y0, y1), (v0, v1) in zip(spans(top, bottom, picture.height), spans(top, bottom, size[1])):
            if u1 > u0 and v1 > v0:
                result.paste(picture.crop((x0, y0, x1, y1)).resize((u1 - u0, v1 - v0)), (u0, v0))
    return result


def write_sheets(baked, folder):
    pages = []
    x, y, row_height = GAP, PAGE[1], 0
    for sprite, picture in baked:
        if "border" in sprite.settings:
            picture = stretched(picture, sprite.settings["border"], (picture.width + 90, picture.height + 10))
        if x + picture.width > PAGE[0]:
            x, y, row_height = GAP, y + row_height + GAP, 0
        if y + picture.height + GAP > PAGE[1]:
            pages.append(Image.new("RGBA", PAGE, GROUND))
            x, y, row_height = GAP, GAP, 0
        pages[-1].alpha_composite(picture, (x, y))
        ImageDraw.Draw(pages[-1]).text((x, y + picture.height), sprite.path.split("/")[-1], fill="black")
        x, row_height = x + max(picture.width, 110) + GAP, max(row_height, picture.height)

    folder.mkdir(parents=True, exist_ok=True)
    for number, page in enumerate(pages, 1):
        page.save(folder / f"ui_{number}.png")
